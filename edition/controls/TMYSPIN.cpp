#include "edition/controls/TMYSPIN.h"

#include "app/controls/TTimerSpeedButton.h"

TMYSPIN::TMYSPIN(TComponent* owner) : TSpinButton(owner) {
  OwnerWindow = InitEditionControl(*this, owner, "Spin");
  SetBounds(Left(), Top(), 20, 40);
  UpArrow()->SetEnabled(false);
  DownArrow()->SetEnabled(false);
  SetTabStop(false);
  SetTabOrder(0);
}

void TMYSPIN::SetDesignMode(bool design) {
  UpArrow()->SetEnabled(!design);
  DownArrow()->SetEnabled(!design);
  if (design) return;
  OnUpClick = TNotifyEvent(this, &TMYSPIN::UpClick, "UpClick");
  OnDownClick = TNotifyEvent(this, &TMYSPIN::DownClick, "DownClick");
}

void TMYSPIN::UpClick(TObject*) {
  Step(1);
}

void TMYSPIN::DownClick(TObject*) {
  Step(-1);
}

void TMYSPIN::Step(std::int32_t delta) {
  if (EditionDesignMode() || !OwnerWindow || Lsb < 0) return;
  const std::int64_t value = static_cast<std::int64_t>(OwnerWindow->GetParam(Parent(), Lsb)) + delta;
  if (value < INT32_MIN || value > INT32_MAX) return;
  OwnerWindow->SetParam(this, Parent(), Lsb, static_cast<std::int32_t>(value));
}

void TMYSPIN::Click() {
  TSpinButton::Click();
  OnChange(nullptr);
}
