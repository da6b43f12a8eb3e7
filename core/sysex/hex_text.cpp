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
  const std::size_t bad = AppendHexPairs(text, bytes);
  if (bad != std::string_view::npos) {
    const std::size_t at = HexDigitValue(text[bad]) < 0 ? bad : bad + 1;
    fail("'" + std::string(1, text[at]) + "' at position " + std::to_string(at + 1) + " is no hex digit");
  }
  return bytes;
}

std::string BytesToHexText(const std::vector<std::uint8_t>& bytes) {
  std::string text;
  for (std::uint8_t b : bytes) text += HexDigits(b, 2);
  return text;
}
