#include "midi/output/hex_string.h"

#include "platform/classlib/base/exceptions.h"

namespace {

constexpr std::size_t kMaxLongMessage = 65535;

int digitValue(char ch) {
  if (ch >= '0' && ch <= '9') return ch - '0';
  if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
  if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
  return -1;
}

}  // namespace

std::vector<std::uint8_t> HexStringBytes(const std::string& text) {
  const std::size_t count = text.size() / 2;
  if (count > kMaxLongMessage) throw ERangeError("Range check error");
  std::vector<std::uint8_t> bytes;
  bytes.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    const int high = digitValue(text[2 * i]);
    const int low = digitValue(text[2 * i + 1]);
    if (high < 0 || low < 0)
      throw EConvertError("'" + text.substr(2 * i, 2) + "' at position " + std::to_string(2 * i + 1) +
                          " of '" + text + "' is not a valid hexadecimal number");
    bytes.push_back(static_cast<std::uint8_t>(high * 16 + low));
  }
  return bytes;
}
