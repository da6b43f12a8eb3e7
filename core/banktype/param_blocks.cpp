// Reading the parameter and virtual-parameter blocks of a bank-type record.
#include <vector>

#include "core/banktype/banktype_fields.h"
#include "core/banktype/banktype_version.h"
#include "core/banktype/block_counts.h"
#include "core/banktype/param_lists.h"
#include "core/common/record_stream.h"
#include "platform/classlib/base/streams.h"

void TOFFSETLIST::LoadFromStream(TStream& stream) {
  Clear();
  const int count = ReadBlockCount(stream, "parameters");
  // The whole block is read before any entry is checked, so a bad bit count leaves the stream
  // at the next block.
  std::vector<StoredParam> stored(static_cast<size_t>(count));
  for (StoredParam& entry : stored) ReadRecordFields(stream, entry, ParamEntryFields(), BankTypeFileLayout{});
  for (const StoredParam& p : stored) AddParam("", p.Min, p.Max, p.Offset, p.Bits);
}

void TVIRTUAL::LoadFromStream(TStream& stream, const std::string& versionText) {
  ReadRecordFields(stream, *this, VirtualParamFields(), LayoutOfVersion(versionText));
}

void TVIRTUALLIST::LoadFromStream(TStream& stream, const std::string& versionText) {
  Clear();
  const int count = ReadBlockCount(stream, "virtual parameters");
  for (int i = 0; i < count; ++i) {
    TVIRTUAL item;
    item.LoadFromStream(stream, versionText);
    Items.push_back(item);
  }
}
