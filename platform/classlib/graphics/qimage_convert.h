// Decoded pixels to and from Qt images.
#pragma once

#include <QImage>

#include "platform/classlib/graphics/dib_codec.h"

QImage ToQImage(const DecodedImage& image);  // Format_ARGB32
DecodedImage FromQImage(const QImage& image);
