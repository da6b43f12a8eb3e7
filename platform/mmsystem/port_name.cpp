#include "platform/mmsystem/port_name.h"

#include <cstdint>

#include "platform/os/code_page_1252.h"

namespace {

char toWindows1252(char32_t c) {
  const int byte = UnicodeToWindows1252(c);
  return byte < 0 ? '?' : static_cast<char>(byte);
}

// Length of the UTF-8 sequence at s, and its code point; 0 when it is not valid UTF-8.
std::size_t decodeUtf8(std::string_view s, char32_t& c) {
  auto b = static_cast<std::uint8_t>(s[0]);
  std::size_t n = b >= 0xF0 && b < 0xF5 ? 4 : b >= 0xE0 && b < 0xF0 ? 3 : b >= 0xC2 && b < 0xE0 ? 2 : 0;
  if (n == 0 || s.size() < n) return 0;
  c = b & (0x7F >> n);
  for (std::size_t i = 1; i < n; ++i) {
    auto t = static_cast<std::uint8_t>(s[i]);
    if ((t & 0xC0) != 0x80) return 0;
    c = (c << 6) | (t & 0x3F);
  }
  return n;
}

}  // namespace

std::string PortNameToWindows1252(std::string_view utf8, std::size_t maxBytes) {
  std::string out;
  while (!utf8.empty() && out.size() < maxBytes) {
    auto b = static_cast<std::uint8_t>(utf8[0]);
    char32_t c = 0;
    std::size_t n = b < 0x80 ? 0 : decodeUtf8(utf8, c);
    if (n == 0) {
      out.push_back(utf8[0]);
      utf8.remove_prefix(1);
    } else {
      out.push_back(toWindows1252(c));
      utf8.remove_prefix(n);
    }
  }
  return out;
}
