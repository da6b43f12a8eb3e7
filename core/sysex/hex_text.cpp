#include "core/sysex/hex_text.h"

#include "platform/classlib/base/exceptions.h"

std::string HexDigits(std::uint32_t value, int digits) {
  std::string text(static_cast<std::size_t>(digits), '0');
  for (int i = digits - 1; i >= 0; --i) {
    text[static_cast<std::size_t>(i)] = UpperHexDigit(value);
    value >>= 4;
  }
  return text;
}

std::vector<std::uint8_t> HexTextToBytes(std::string_view text, const std::string& what) {
  const auto fail = [&](const std::string& why) {
    throw EConvertError("Bad SysEx " + what + " '" + std::string(text) + "': " + why);
  };
  if (text.size() % 2 != 0) fail("odd number of hex digits");
  std::vector<std::uint8_t> bytes;
  bytes.reserve(text.size() / 2);
  for (std::size_t i = 0; i < text.size(); i += 2) {
    const int high = HexDigitValue(text[i]);
    const int low = HexDigitValue(text[i + 1]);
    if (high < 0 || low < 0)
      fail("'" + std::string(1, high < 0 ? text[i] : text[i + 1]) + "' at position " +
           std::to_string(i + (high < 0 ? 1 : 2)) + " is no hex digit");
    bytes.push_back(static_cast<std::uint8_t>(high * 16 + low));
  }
  return bytes;
}

std::string BytesToHexText(const std::vector<std::uint8_t>& bytes) {
  std::string text;
  for (std::uint8_t b : bytes) text += HexDigits(b, 2);
  return text;
}
