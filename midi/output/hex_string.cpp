#include "midi/output/hex_string.h"

#include "core/common/hex_digits.h"
#include "platform/classlib/base/exceptions.h"

namespace {

constexpr std::size_t kMaxLongMessage = 65535;

}  // namespace

std::vector<std::uint8_t> HexStringBytes(const std::string& text) {
  const std::size_t count = text.size() / 2;
  if (count > kMaxLongMessage) throw ERangeError("Range check error");
  std::vector<std::uint8_t> bytes;
  bytes.reserve(count);
  const std::size_t bad = AppendHexPairs(text, bytes);
  if (bad != std::string_view::npos)
    throw EConvertError("'" + text.substr(bad, 2) + "' at position " + std::to_string(bad + 1) + " of '" +
                        text + "' is not a valid hexadecimal number");
  return bytes;
}
