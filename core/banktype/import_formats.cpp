#include "core/banktype/ImportFormat.h"
#include "core/banktype/banktype_version.h"
#include "core/banktype/block_counts.h"
#include "core/common/short_strings.h"
#include "core/common/stream_values.h"
#include "platform/classlib/base/exceptions.h"
#include "platform/classlib/base/streams.h"

namespace {

void ReadImportFormat(TStream& stream, ImportFormat& format, bool hasTail) {
  ReadShortString(stream, format.Name);
  format.ReservedFlag = ReadU8(stream);
  format.StripSysEx = ReadU8(stream);
  format.HeaderSize = ReadI32(stream);
  format.TrailerSkip = ReadI32(stream);
  format.Gap = ReadI32(stream);
  format.Decode = ReadU8(stream);
  format.LengthAfterF0 = ReadU8(stream);
  format.SignFlip = ReadU8(stream);
  format.EvenBytes = ReadU8(stream);
  format.OddBytes = ReadU8(stream);
  ReadShortString(stream, format.Extension, 3);
  format.RequiredSize = ReadI32(stream);
  ReadShortString(stream, format.Folder);
  if (hasTail) {
    format.Raw = ReadU8(stream);
    format.CollapseF0 = ReadU8(stream);
    format.Reserved = ReadI16(stream);
  }
  // These two names always mean raw data, whatever an older file stored.
  if (format.Name == "Raw Midi File" || format.Name == "Raw SysEx File") format.Raw = 1;
}

}  // namespace

void TFORMATLIST::LoadFromStream(TStream& stream, const std::string& versionText) {
  const int count = ReadBlockCount(stream, "import formats");
  const bool hasTail = LayoutOfVersion(versionText).ImportFormatTail;
  for (int i = 0; i < count; ++i) {
    auto format = std::make_unique<ImportFormat>();
    ReadImportFormat(stream, *format, hasTail);
    Add(std::move(format));
  }
}
