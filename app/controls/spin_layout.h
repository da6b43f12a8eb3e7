// Where a spin button's two arrows go: stacked (the up arrow on top) or side by side (the up arrow
// on the left), overlapping by one pixel, with the short side at least 15 pixels.
#pragma once

#include <cstdint>

#include "platform/classlib/graphics/geometry.h"

enum TSPINKIND : std::uint8_t { spkVertical, spkHorizontal };

struct SpinArrowBounds {
  TRect up;  // Left, Top, Right, Bottom in the spin button
  TRect down;
};

// Raises Width (vertical) or Height (horizontal) to 15 when smaller, and places the arrows in it.
SpinArrowBounds LayoutSpinArrows(TSPINKIND kind, int& width, int& height);
