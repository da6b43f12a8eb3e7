#include "app/controls/stereo_geometry.h"

StereoGeometry LayoutStereoButton(int width, int height, bool pressed, bool showIndicator) {
  int lightWidth = width * 4 / 10;
  int lightHeight = height * 2 / 10;
  int left = width / 2 - lightWidth / 2;
  int top = height * 2 / 10 + (pressed ? 1 : 0);
  TRect light{left, top, left + lightWidth, top + lightHeight};
  TRect fill{light.Left + 1, light.Top + 1, light.Right, light.Bottom};
  int shift = pressed ? 1 : 0;
  TRect caption = showIndicator ? TRect{0, light.Bottom, width, height} : TRect{0, 0, width, height};
  caption.Top += shift;
  caption.Bottom += shift;
  return {light, fill, caption};
}

bool StereoPressedAt(int x, int y, int clientWidth, int clientHeight) {
  return x >= 0 && x < clientWidth && y >= 0 && y <= clientHeight;
}
