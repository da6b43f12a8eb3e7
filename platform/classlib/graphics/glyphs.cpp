/*
 * Cuts the picture for one button state out of a glyph bitmap and makes its background
 * transparent. GlyphImage picks the cell, WithTransparentColor clears the key colour, and
 * EmbossedGlyph then draws a disabled look if the glyph has no cell for it.
 */
#include "platform/classlib/graphics/glyphs.h"

#include <algorithm>

QImage WithTransparentColor(const QImage& image, TColor transparent) {
  QImage result = image.convertToFormat(QImage::Format_ARGB32);
  // The alpha byte is masked off on both sides, so pixels match by colour alone.
  const QRgb key = ColorToQColor(transparent).rgb() & 0xFFFFFF;
  for (int y = 0; y < result.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(result.scanLine(y));
    for (int x = 0; x < result.width(); ++x)
      if ((row[x] & 0xFFFFFF) == key) row[x] = 0;
  }
  return result;
}

QImage EmbossedGlyph(const QImage& glyphWithAlpha) {
  const QImage source = glyphWithAlpha.convertToFormat(QImage::Format_ARGB32);
  QImage result(source.size(), QImage::Format_ARGB32);
  result.fill(0);
  // A pixel belongs to the shape when it is visible and not light (light pixels are highlights).
  auto inShape = [&](int x, int y) {
    const QRgb p = source.pixel(x, y);
    return qAlpha(p) != 0 && qGray(p) < 192;
  };
  const QRgb highlight = ColorToQColor(clBtnHighlight).rgb();
  const QRgb shadow = ColorToQColor(clBtnShadow).rgb();
  // Highlights are drawn first, so the shadow pass below overwrites them where the two overlap.
  for (int y = 0; y < source.height(); ++y)
    for (int x = 0; x < source.width(); ++x)
      if (inShape(x, y) && x + 1 < result.width() && y + 1 < result.height())
        result.setPixel(x + 1, y + 1, highlight);
  for (int y = 0; y < source.height(); ++y)
    for (int x = 0; x < source.width(); ++x)
      if (inShape(x, y)) result.setPixel(x, y, shadow);
  return result;
}

QImage GlyphImage(const TBitmap& glyph, int numGlyphs, TGlyphState state) {
  if (glyph.Empty()) return QImage();
  const int cells = std::clamp(numGlyphs, 1, 4);
  const int cellWidth = std::max(1, glyph.Width() / cells);
  // A glyph 32 wide with 2 cells has 16-pixel cells: gsDisabled uses x = 16, while gsDown falls
  // back to cell 0.
  const bool ownCell =
      static_cast<int>(state) < cells && cellWidth * (static_cast<int>(state) + 1) <= glyph.Width();
  const int cell = ownCell ? static_cast<int>(state) : 0;
  const QImage part = glyph.Image().copy(cell * cellWidth, 0, cellWidth, glyph.Height());
  const QImage clear = WithTransparentColor(part, glyph.TransparentColor());
  // Embossing needs the cleared image, because it finds the shape by alpha.
  if (state == gsDisabled && !ownCell) return EmbossedGlyph(clear);
  return clear;
}
