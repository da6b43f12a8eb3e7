#include "app/menu/bar_rules.h"

namespace {

// The bar's picture, by which alone it can be moved, must stay reachable.
constexpr int kPictureWidth = 32;

}  // namespace

std::optional<TPoint> KeepBarOnScreen(const BarPlacement& p) {
  const int width = p.Bar.Width();
  const int height = p.Bar.Height();
  const TPoint centred{(p.ScreenWidth - width) / 2, p.ScreenHeight / 2};
  if (p.AboutVisible) return centred;
  const bool pastBottom = p.Bar.Top > p.ScreenHeight - height;
  const bool pastRight = p.Bar.Left > p.ScreenWidth - kPictureWidth;
  // The two edges the bar's design does not check: a bar wholly above or left of the screen
  // (a settings file written on a larger desktop) could never be dragged back.
  const bool pastTop = p.Bar.Bottom <= 0;
  const bool pastLeft = p.Bar.Left + kPictureWidth <= 0;
  if (pastBottom || pastRight || pastTop || pastLeft) return centred;
  return std::nullopt;
}
