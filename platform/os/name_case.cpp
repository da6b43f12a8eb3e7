#include "platform/os/name_case.h"

#include <algorithm>

namespace {

// Lower case of one Windows-1252 byte: ASCII, À..Þ except ×, and Š Œ Ž Ÿ.
unsigned char lowerCase1252(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 0x20);
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 0x20);
  switch (c) {
    case 0x8A:
      return 0x9A;
    case 0x8C:
      return 0x9C;
    case 0x8E:
      return 0x9E;
    case 0x9F:
      return 0xFF;
    default:
      return c;
  }
}

}  // namespace

bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return lowerCase1252(static_cast<unsigned char>(x)) == lowerCase1252(static_cast<unsigned char>(y));
  });
}
