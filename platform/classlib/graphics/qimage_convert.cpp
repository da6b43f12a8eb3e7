/*
 * Copies pixels between DecodedImage and QImage; both hold 32-bit ARGB values, so rows are copied
 * as raw bytes.
 */
#include "platform/classlib/graphics/qimage_convert.h"

#include <cstring>

QImage ToQImage(const DecodedImage& image) {
  QImage result(image.Width, image.Height, QImage::Format_ARGB32);
  // Qt gives a null image for an empty size or a failed allocation, and it has no rows to write
  // to.
  if (result.isNull()) return result;
  for (int y = 0; y < image.Height; ++y)
    std::memcpy(result.scanLine(y), &image.Pixels[static_cast<std::size_t>(y) * image.Width],
                static_cast<std::size_t>(image.Width) * 4);
  return result;
}

DecodedImage FromQImage(const QImage& image) {
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
  DecodedImage result;
  result.Width = argb.width();
  result.Height = argb.height();
  result.Pixels.resize(static_cast<std::size_t>(result.Width) * result.Height);
  // Copied row by row, so the result does not depend on Qt's row stride.
  for (int y = 0; y < result.Height; ++y)
    std::memcpy(&result.Pixels[static_cast<std::size_t>(y) * result.Width], argb.constScanLine(y),
                static_cast<std::size_t>(result.Width) * 4);
  return result;
}
