// The stereo button's drawing geometry and its pressed-look hit test.
#pragma once

#include "platform/classlib/graphics/geometry.h"

struct StereoGeometry {
  TRect indicator;  // Left, Top = the light's corner; Right, Bottom = its far edges (drawn on)
  TRect fill;       // the coloured inside
  TRect caption;    // where the caption is centred
};

// Geometry for a Width x Height button; pressed moves the light and the caption down one pixel.
StereoGeometry LayoutStereoButton(int width, int height, bool pressed, bool showIndicator);

// While tracking a press: whether the pointer shows the pressed look. The bottom edge counts as
// inside (one row below the client area), the right edge does not.
bool StereoPressedAt(int x, int y, int clientWidth, int clientHeight);
