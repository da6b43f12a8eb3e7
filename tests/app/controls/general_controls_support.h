// Helpers of the general controls' widget tests: typing characters as a user would, and reading
// the colour of a grabbed pixel.
#pragma once

#include <QImage>
#include <string>

#include "platform/classlib/controls/TControl.h"
#include "platform/classlib/graphics/colors.h"
#include "widget_test_support.h"

// Types one character: letters (upper case with Shift), digits, signs, Backspace, Return, Escape.
inline void TypeChar(TControl& control, char c) {
  if (c >= 'a' && c <= 'z') return Key(control, static_cast<Qt::Key>(Qt::Key_A + (c - 'a')));
  if (c >= 'A' && c <= 'Z')
    return Key(control, static_cast<Qt::Key>(Qt::Key_A + (c - 'A')), Qt::ShiftModifier);
  switch (c) {
    case '\b':
      return Key(control, Qt::Key_Backspace, Qt::NoModifier, "\b");
    case '\r':
      return Key(control, Qt::Key_Return);
    case '\x1b':
      return Key(control, Qt::Key_Escape);
    default:
      return Key(control, static_cast<Qt::Key>(static_cast<unsigned char>(c)));
  }
}

inline void TypeText(TControl& control, const std::string& text) {
  for (char c : text) TypeChar(control, c);
}

// The pixel as a class-library colour (0x00BBGGRR).
inline TColor PixelAt(const QImage& image, int x, int y) {
  QRgb rgb = image.pixel(x, y);
  return static_cast<TColor>(qRed(rgb) | qGreen(rgb) << 8 | qBlue(rgb) << 16);
}

// The picture a control shows right now.
inline QImage Grab(TControl& control) {
  return control.Widget()->grab().toImage();
}
