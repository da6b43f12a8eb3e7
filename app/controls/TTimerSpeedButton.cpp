#include "app/controls/TTimerSpeedButton.h"

TTimerSpeedButton::TTimerSpeedButton(TComponent* owner) : TSpeedButton(owner) {}

TTimerSpeedButton::~TTimerSpeedButton() = default;

void TTimerSpeedButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  TSpeedButton::MouseDown(button, shift, x, y);
  if (!(arrowFlags_ & AutoRepeat)) return;
  if (!autoRepeatTimer_) {
    autoRepeatTimer_ = std::make_unique<TTimer>();
    autoRepeatTimer_->SetEnabled(false);
    autoRepeatTimer_->SetOnTimer([this] { RepeatTick(); });
  }
  autoRepeatTimer_->SetInterval(kFirstRepeatMs);
  autoRepeatTimer_->SetEnabled(true);
}

void TTimerSpeedButton::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  // Stopped before the release's click, whose handler may free the button.
  if (autoRepeatTimer_) autoRepeatTimer_->SetEnabled(false);
  TSpeedButton::MouseUp(button, shift, x, y);
}

void TTimerSpeedButton::RepeatTick() {
  autoRepeatTimer_->SetInterval(kNextRepeatMs);
  // Pressed() is true only while the button holds the mouse and the pointer is on it.
  if (!Pressed()) return;
  try {
    Click();
  } catch (...) {
    autoRepeatTimer_->SetEnabled(false);
    throw;
  }
}

void TTimerSpeedButton::Paint() {
  TSpeedButton::Paint();
  if (!(arrowFlags_ & ShowFocusMark)) return;
  int shift = Pressed() || Down() ? 1 : 0;
  TRect mark{3 + shift, 3 + shift, Width() - 3 + shift, Height() - 3 + shift};
  Canvas().DrawFocusRect(mark);
}
