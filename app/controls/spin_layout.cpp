#include "app/controls/spin_layout.h"

namespace {

constexpr int kMinArrowBreadth = 15;

TRect Box(int left, int top, int width, int height) {
  return {left, top, left + width, top + height};
}

}  // namespace

SpinArrowBounds LayoutSpinArrows(TSPINKIND kind, int& width, int& height) {
  if (kind == spkHorizontal) {
    if (height < kMinArrowBreadth) height = kMinArrowBreadth;
    int upWidth = width / 2;
    return {Box(0, 0, upWidth, height), Box(upWidth - 1, 0, width - upWidth + 1, height)};
  }
  if (width < kMinArrowBreadth) width = kMinArrowBreadth;
  int upHeight = height / 2;
  return {Box(0, 0, width, upHeight), Box(0, upHeight - 1, width, height - upHeight + 1)};
}
