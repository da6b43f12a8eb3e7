/*
 * Draws a progress value as a bar or a percentage. The setters keep the minimum, maximum and
 * progress in order, PercentDone turns them into a whole percentage, and Paint draws from that.
 */
#include "platform/classlib/controls/TGauge.h"

#include <algorithm>
#include <string>

TGauge::TGauge(TComponent* owner) : TGraphicControl(owner) {
  SetBounds(0, 0, 100, 100);
}

void TGauge::SetMinValue(int value) {
  // The minimum cannot pass the maximum, which std::clamp in SetProgress requires; the progress is
  // then clamped to the new range.
  minValue_ = std::min(value, maxValue_);
  SetProgress(progress_);
  Invalidate();
}

void TGauge::SetMaxValue(int value) {
  maxValue_ = std::max(value, minValue_);
  SetProgress(progress_);
  Invalidate();
}

void TGauge::SetProgress(int value) {
  int clamped = std::clamp(value, minValue_, maxValue_);
  if (clamped == progress_) return;
  progress_ = clamped;
  // Painted at once, so a long loop shows its progress without returning to the event loop.
  Repaint();
}

int TGauge::PercentDone() const {
  // Computed in long long because the span of two ints may overflow int. Division rounds down:
  // progress 2 of 0 to 3 gives 66.
  long long span = static_cast<long long>(maxValue_) - minValue_;
  if (span <= 0) return 0;
  return static_cast<int>((static_cast<long long>(progress_) - minValue_) * 100 / span);
}

void TGauge::Paint() {
  TCanvas& canvas = Canvas();
  TRect r = ClientRect();
  if (borderStyle_ == bsSingle) {
    canvas.Brush().SetColor(clWindowFrame);
    canvas.FrameRect(r);
    r = {r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1};
  }
  canvas.Brush().SetStyle(bsSolid);
  canvas.Brush().SetColor(backColor_);
  canvas.FillRect(r);
  int percent = PercentDone();
  TRect done = r;
  if (kind_ == gkHorizontalBar) done.Right = r.Left + r.Width() * percent / 100;
  // The vertical bar grows upwards from the bottom edge.
  if (kind_ == gkVerticalBar) done.Top = r.Bottom - r.Height() * percent / 100;
  if (kind_ == gkHorizontalBar || kind_ == gkVerticalBar) {
    canvas.Brush().SetColor(foreColor_);
    if (!done.IsEmpty()) canvas.FillRect(done);
  }
  if (!showText_) return;
  canvas.Brush().SetStyle(bsClear);
  canvas.Font().SetColor(kind_ == gkText ? foreColor_ : clGray);
  canvas.DrawText(std::to_string(percent) + "%", r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}
