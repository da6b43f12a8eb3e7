// Reading the parameter and virtual-parameter blocks of a bank-type record.
#include <vector>

#include "core/banktype/banktype_version.h"
#include "core/banktype/block_counts.h"
#include "core/common/short_strings.h"
#include "core/common/stream_values.h"
#include "core/banktype/param_lists.h"
#include "platform/classlib/base/streams.h"

namespace {

struct StoredParam {
  std::int16_t min, max, offset;
  std::uint8_t bits;
};

}  // namespace

void TOFFSETLIST::LoadFromStream(TStream& stream) {
  Clear();
  const int count = ReadBlockCount(stream, "parameters");
  // The whole block is read before any entry is checked, so a bad bit count leaves the stream
  // at the next block.
  std::vector<StoredParam> stored;
  stored.reserve(static_cast<size_t>(count));
  std::string name;
  for (int k = 0; k < count; ++k) {
    ReadShortString(stream, name);
    const std::int16_t min = ReadI16(stream);
    const std::int16_t max = ReadI16(stream);
    const std::int16_t offset = ReadI16(stream);
    stored.push_back({min, max, offset, ReadU8(stream)});
  }
  for (const StoredParam& p : stored) AddParam("", p.min, p.max, p.offset, p.bits);
}

void TVIRTUAL::LoadFromStream(TStream& stream, const std::string& versionText) {
  const std::uint16_t nameLength = ReadU16(stream);
  SkipBytes(stream, nameLength);
  const int fields = LayoutOfVersion(versionText).VirtualField3 ? 3 : 2;
  for (int n = 0; n < fields; ++n) {
    Offset[n] = ReadI32(stream);
    Bits[n] = ReadU8(stream);
    Shift[n] = ReadU8(stream);
  }
  for (int n = fields; n < 3; ++n) {
    Offset[n] = -1;
    Bits[n] = 0;
    Shift[n] = 0;
  }
  DisplayOffset = ReadI32(stream);
  Min = ReadI32(stream);
  Max = ReadI32(stream);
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
