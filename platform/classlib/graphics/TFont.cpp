#include "platform/classlib/graphics/TFont.h"

#include <QFontMetrics>
#include <cmath>
#include <cstdlib>

#include "platform/classlib/base/qt_text.h"

namespace {

constexpr IdentEntry kFontStyles[] = {
    {"fsBold", fsBold}, {"fsItalic", fsItalic}, {"fsUnderline", fsUnderline}, {"fsStrikeOut", fsStrikeOut}};

constexpr IdentEntry kFontPitches[] = {
    {"fpDefault", fpDefault}, {"fpVariable", fpVariable}, {"fpFixed", fpFixed}};

struct FamilyEntry {
  const char* windowsName;
  const char* family;
};

// The Windows fonts the program's forms name, and what stands in for them here.
constexpr FamilyEntry kFamilies[] = {
    {"MS Sans Serif", "DejaVu Sans"},    {"Small Fonts", "DejaVu Sans"},
    {"System", "DejaVu Sans"},           {"Arial", "DejaVu Sans"},
    {"Helvetica", "DejaVu Sans"},        {"MS Serif", "DejaVu Serif"},
    {"Times New Roman", "DejaVu Serif"}, {"Courier New", "DejaVu Sans Mono"},
    {"Courier", "DejaVu Sans Mono"},     {"Terminal", "DejaVu Sans Mono"},
    {"Fixedsys", "DejaVu Sans Mono"},
};

// a * b / c rounded half away from zero, as the conversions between points and pixels need.
int MulDiv(int a, int b, int c) {
  const long long product = static_cast<long long>(a) * b;
  const long long half = std::llabs(c) / 2;
  const long long rounded = (product >= 0) == (c >= 0) ? (std::llabs(product) + half) / std::llabs(c)
                                                       : -((std::llabs(product) + half) / std::llabs(c));
  return static_cast<int>(rounded);
}

// The pixel size whose line height fits a cell height (a positive font height).
int PixelSizeForCell(QFont font, int cellHeight) {
  int pixels = cellHeight;
  while (pixels > 1) {
    font.setPixelSize(pixels);
    if (QFontMetrics(font).height() <= cellHeight) break;
    --pixels;
  }
  return pixels;
}

}  // namespace

void TFont::Assign(const TPersistent& source) {
  const auto* font = dynamic_cast<const TFont*>(&source);
  if (!font) return TGraphicsObject::Assign(source);
  name_ = font->name_;
  height_ = font->height_;
  style_ = font->style_;
  color_ = font->color_;
  pitch_ = font->pitch_;
  Changed();
}

void TFont::SetName(const std::string& value) {
  if (!value.empty()) Update(name_, value);
}

int TFont::Size() const {
  return -MulDiv(height_, 72, kScreenPixelsPerInch);
}

void TFont::SetSize(int points) {
  SetHeight(-MulDiv(points, kScreenPixelsPerInch, 72));
}

QString InstalledFontFamily(const std::string& name1252) {
  for (const FamilyEntry& entry : kFamilies)
    if (SameText(entry.windowsName, name1252)) return QString::fromLatin1(entry.family);
  return ToQString(name1252);
}

QFont TFont::ToQFont() const {
  QFont font(InstalledFontFamily(name_));
  font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::PreferMatch));
  font.setHintingPreference(QFont::PreferFullHinting);
  font.setKerning(false);
  font.setBold(style_.Contains(fsBold));
  font.setItalic(style_.Contains(fsItalic));
  font.setUnderline(style_.Contains(fsUnderline));
  font.setStrikeOut(style_.Contains(fsStrikeOut));
  if (pitch_ == fpFixed) font.setFixedPitch(true);
  if (height_ < 0)
    font.setPixelSize(-height_);
  else if (height_ > 0)
    font.setPixelSize(PixelSizeForCell(font, height_));
  else
    font.setPixelSize(11);  // height 0 asks for the default size
  return font;
}

std::span<const IdentEntry> FontStyleIdents() {
  return kFontStyles;
}
std::span<const IdentEntry> FontPitchIdents() {
  return kFontPitches;
}

int TFont::CellHeight() const {
  return QFontMetrics(ToQFont()).height();
}
