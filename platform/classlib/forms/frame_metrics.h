// Fixed frame metrics, so that a form's outer Width and Height give the same client area on
// every desktop, as the stored layouts expect.
#pragma once

enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog };

struct FrameMetrics {
  int border;   // each side
  int caption;  // the title bar below the top border
};

constexpr FrameMetrics FormFrame(TFormBorderStyle style) {
  switch (style) {
    case bsNone:
      return {0, 0};
    case bsSingle:
      return {1, 18};
    case bsSizeable:
      return {4, 18};
    case bsDialog:
      return {4, 18};
  }
  return {0, 0};
}

inline constexpr int kMenuBarHeight = 18;

struct ClientSize {
  int width;
  int height;
};

constexpr ClientSize FormClientSize(TFormBorderStyle style, int width, int height, bool hasMenu) {
  FrameMetrics f = FormFrame(style);
  int w = width - 2 * f.border;
  int h = height - 2 * f.border - f.caption - (hasMenu ? kMenuBarHeight : 0);
  return {w < 0 ? 0 : w, h < 0 ? 0 : h};
}
