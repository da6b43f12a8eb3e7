// Helpers of the edition controls' widget tests.
#pragma once

#include <QImage>

#include "platform/classlib/controls/TControl.h"

// The colour of a pixel of what the control shows now, as a class-library colour (0x00BBGGRR).
inline TColor PixelOf(TControl& control, int x, int y) {
  QRgb rgb = control.Widget()->grab().toImage().pixel(x, y);
  return static_cast<TColor>(qRed(rgb) | qGreen(rgb) << 8 | qBlue(rgb) << 16);
}
