#include "platform/classlib/base/qt_text.h"

#include <algorithm>

#include "platform/os/code_page_1252.h"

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
  for (char c : text1252)
    out.append(QChar(static_cast<char16_t>(Windows1252ToUnicode(static_cast<unsigned char>(c)))));
  return out;
}

std::string FromQString(const QString& text) {
  std::string out;
  out.reserve(static_cast<size_t>(text.size()));
  for (QChar ch : text) {
    const int b = UnicodeToWindows1252(ch.unicode());
    out.push_back(static_cast<char>(b < 0 ? '?' : b));
  }
  return out;
}
