#include "core/banktype/ImportFormat.h"
#include "core/banktype/banktype_fields.h"
#include "core/banktype/banktype_version.h"
#include "core/banktype/block_counts.h"
#include "core/common/record_stream.h"
#include "platform/classlib/base/exceptions.h"
#include "platform/classlib/base/streams.h"

namespace {

void ReadImportFormat(TStream& stream, ImportFormat& format, const BankTypeFileLayout& layout) {
  ReadRecordFields(stream, format, ImportFormatRecordFields(), layout);
  // These two names always mean raw data, whatever an older file stored.
  if (format.Name == "Raw Midi File" || format.Name == "Raw SysEx File") format.Raw = 1;
}

}  // namespace

void TFORMATLIST::LoadFromStream(TStream& stream, const std::string& versionText) {
  const int count = ReadBlockCount(stream, "import formats");
  const BankTypeFileLayout layout = LayoutOfVersion(versionText);
  for (int i = 0; i < count; ++i) {
    auto format = std::make_unique<ImportFormat>();
    ReadImportFormat(stream, *format, layout);
    Add(std::move(format));
  }
}
