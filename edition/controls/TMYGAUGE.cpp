#include "edition/controls/TMYGAUGE.h"

#include "core/banks/delayed_send.h"
#include "edition/controls/TMYNUMEDIT.h"

TMYGAUGE::TMYGAUGE(TComponent* owner) : TGauge(owner) {
  OwnerWindow = InitEditionControl(*this, owner, "Gauge");
  SetShowText(false);
  SetKind(gkHorizontalBar);
}

void TMYGAUGE::Refresh(TObject*, std::int32_t index) {
  OnChange = nullptr;
  if (OwnerWindow && ChangeConcerns(*OwnerWindow, *this, index, Lsb)) {
    const std::int32_t value = OwnerWindow->GetParam(Parent(), Lsb);
    if (value != Progress()) SetProgress(value);
  }
  RestartDelayedSend();
  OnChange = TNotifyEvent(this, &TMYGAUGE::ValueChange, "ValueChange");
}

void TMYGAUGE::ValueChange(TObject*) {
  if (EditionDesignMode() || !OwnerWindow) return;
  OwnerWindow->SetParam(this, Parent(), Lsb, Progress());
}

bool TMYGAUGE::HandleMousePress(TMouseButton button, TShiftState shift, TPoint local, TPoint global) {
  if (button != mbRight) return TGauge::HandleMousePress(button, shift, local, global);
  PassRightPressToParent(*this, local);
  return true;
}
