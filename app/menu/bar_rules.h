// The main tool bar's decision, without a window: where it goes when it is activated.
#pragma once

#include <optional>

#include "platform/classlib/graphics/geometry.h"

struct BarPlacement {
  TRect Bar;  // the bar's bounds on the screen
  int ScreenWidth = 0;
  int ScreenHeight = 0;
  bool AboutVisible = false;
};

// The bar's new top-left corner, or nullopt when it stays: centred across and at half height when
// the About window shows, when the bar reaches past the bottom edge, when less than its picture's
// width is left of the right edge, or when it lies wholly beyond the top or left edge.
std::optional<TPoint> KeepBarOnScreen(const BarPlacement& placement);
