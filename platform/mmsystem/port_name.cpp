#include "platform/mmsystem/port_name.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace {

// The code points that Windows-1252 puts at 0x80-0x9F.
constexpr char32_t kHighCodePoints[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

char toWindows1252(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
  const auto* it = std::find(std::begin(kHighCodePoints), std::end(kHighCodePoints), c);
  if (c != 0 && it != std::end(kHighCodePoints))
    return static_cast<char>(0x80 + (it - std::begin(kHighCodePoints)));
  return '?';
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
