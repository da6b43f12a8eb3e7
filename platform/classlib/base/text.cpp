#include "platform/classlib/base/qt_text.h"

#include <array>

namespace {

// Windows-1252 0x80..0x9F as Unicode; 0 marks the five unassigned positions.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char16_t ToUnicode(unsigned char c) {
  if (c >= 0x80 && c < 0xA0) {
    char16_t u = kHighControls[c - 0x80];
    return u ? u : char16_t(c);  // unassigned bytes keep their code, so they survive a round trip
  }
  return char16_t(c);
}

int FromUnicode(char16_t u) {
  if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return u;
  for (int i = 0; i < 32; ++i)
    if (kHighControls[static_cast<size_t>(i)] == u ||
        (kHighControls[static_cast<size_t>(i)] == 0 && u == 0x80 + i))
      return 0x80 + i;
  return -1;
}

}  // namespace

int CompareText(std::string_view a, std::string_view b) {
  size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    int ca = FoldCase1252(static_cast<unsigned char>(a[i]));
    int cb = FoldCase1252(static_cast<unsigned char>(b[i]));
    if (ca != cb) return ca - cb;
  }
  return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

QString ToQString(std::string_view text1252) {
  QString out;
  out.reserve(static_cast<qsizetype>(text1252.size()));
  for (char c : text1252) out.append(QChar(ToUnicode(static_cast<unsigned char>(c))));
  return out;
}

std::string FromQString(const QString& text) {
  std::string out;
  out.reserve(static_cast<size_t>(text.size()));
  for (QChar ch : text) {
    int b = FromUnicode(ch.unicode());
    out.push_back(static_cast<char>(b < 0 ? '?' : b));
  }
  return out;
}
