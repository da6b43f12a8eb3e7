// Writing bank-type files, for the bank-type compiler and for tests; the program itself never
// writes one.
#include "core/banktype/TSLIST.h"
#include "core/banktype/banktype_fields.h"
#include "core/banktype/banktype_file.h"
#include "core/banktype/block_counts.h"
#include "core/common/record_stream.h"
#include "core/common/short_strings.h"
#include "core/common/stream_values.h"
#include "platform/classlib/base/exceptions.h"
#include "platform/classlib/base/streams.h"
#include "platform/classlib/streaming/component_writer.h"

namespace {

// The stored minimum from which reading gives back RawMin. A raw minimum at or above the bit range
// only comes from a negative one; a wrapped 8-bit range is stored with its negative minimum, as
// people write it (-12..12 rather than 244..12).
int StoredRawMin(const ParamDef& p) {
  const int span = p.Bits >= 1 && p.Bits <= 8 ? 1 << p.Bits : 256;
  if (p.RawMin >= span || (span == 256 && p.RawMin > p.RawMax)) return p.RawMin - 256;
  return p.RawMin;
}

// Stores the display offset and the displayed range, from which reading gives back this very
// ParamDef. The names are not kept, so none is written.
void WriteParamDefs(TStream& s, const TOFFSETLIST& params) {
  WriteBlockCount(s, params.Items.size(), "parameters");
  for (const ParamDef& p : params.Items) {
    const StoredParam entry{static_cast<std::int16_t>(StoredRawMin(p) - p.DisplayOffset),
                            static_cast<std::int16_t>(p.RawMax - p.DisplayOffset), p.DisplayOffset, p.Bits};
    WriteRecordFields(s, entry, ParamEntryFields(), BankTypeFileLayout{});
  }
}

void WriteVirtualParams(TStream& s, const TVIRTUALLIST& virtuals, const BankTypeFileLayout& layout) {
  WriteBlockCount(s, virtuals.Items.size(), "virtual parameters");
  for (const TVIRTUAL& v : virtuals.Items) WriteRecordFields(s, v, VirtualParamFields(), layout);
}

void WriteEditionWindows(TStream& s, const TWINDOWS& windows) {
  WriteBlockCount(s, windows.Items.size(), "edition windows");
  for (const EditionLayout& layout : windows.Items) WriteComponentStream(s, layout.Layout);
}

void WriteImportFormats(TStream& s, const TFORMATLIST& formats, const BankTypeFileLayout& layout) {
  WriteBlockCount(s, formats.Items.size(), "import formats");
  for (const auto& f : formats.Items) WriteRecordFields(s, *f, ImportFormatRecordFields(), layout);
}

}  // namespace

void WriteBankTypeRecord(TStream& stream, const TSET& bankType, const std::string& versionText) {
  const BankTypeFileLayout layout = LayoutOfVersion(versionText);
  WriteRecordFields(stream, bankType, BankTypeRecordFields(), layout);
  WriteParamDefs(stream, bankType.ParamDefs);
  WriteVirtualParams(stream, bankType.VirtualParams, layout);
  WriteEditionWindows(stream, bankType.EditionWindows);
  WriteImportFormats(stream, bankType.ImportFormats, layout);
}

void WriteBankTypeStream(TStream& stream, const std::vector<const TSET*>& bankTypes,
                         const std::string& versionText) {
  WriteShortString(stream, versionText);
  WriteBlockCount(stream, bankTypes.size(), "bank types");
  for (const TSET* bankType : bankTypes) WriteBankTypeRecord(stream, *bankType, versionText);
}

void SaveBankTypes(const std::string& fileName, const TSLIST& list, const std::string& versionText) {
  std::vector<const TSET*> bankTypes;
  for (int i = 0; i < list.Count(); ++i) bankTypes.push_back(list.Objects(i));
  TFileStream file(fileName, fmCreate);
  WriteBankTypeStream(file, bankTypes, versionText);
  file.Flush();
}
