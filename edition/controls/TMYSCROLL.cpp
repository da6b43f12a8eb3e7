#include "edition/controls/TMYSCROLL.h"

#include "core/banks/delayed_send.h"
#include "platform/classlib/graphics/cursors.h"

TMYSCROLL::TMYSCROLL(TComponent* owner) : TScrollBar(owner) {
  OwnerWindow = InitEditionControl(*this, owner, "ScrollBar");
  SetLargeChange(10);
  OnChange = nullptr;
  OnScroll = nullptr;
  SetCursor(crArrow);
  SetTabStop(false);
  SetTabOrder(0);
}

void TMYSCROLL::SetDesignMode(bool design) {
  if (!design) OnChange = TNotifyEvent(this, &TMYSCROLL::ValueChange, "ValueChange");
}

void TMYSCROLL::Refresh(TObject*, std::int32_t index) {
  OnChange = nullptr;
  if (OwnerWindow && ChangeConcerns(*OwnerWindow, *this, index, Lsb)) {
    const std::int32_t value = OwnerWindow->GetParam(Parent(), Lsb);
    if (value != Position()) SetPosition(value);
  }
  RestartDelayedSend();
  OnChange = TNotifyEvent(this, &TMYSCROLL::ValueChange, "ValueChange");
}

void TMYSCROLL::ValueChange(TObject*) {
  if (EditionDesignMode() || !OwnerWindow) return;
  OwnerWindow->SetParam(this, Parent(), Lsb, Position());
}
