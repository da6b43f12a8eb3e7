#include "edition/controls/TMYNUMEDIT.h"

#include "core/banks/delayed_send.h"
#include "platform/classlib/controls/TWinControl.h"
#include "platform/classlib/graphics/cursors.h"

void PassRightPressToParent(TControl& control, TPoint local) {
  if (TWinControl* parent = control.Parent())
    parent->OnMouseDown(&control, mbRight, ssRight, local.X, local.Y);
}

TMYNUMEDIT::TMYNUMEDIT(TComponent* owner) : TNumEdit(owner) {
  OwnerWindow = InitEditionControl(*this, owner, "Numeric");
  WithSign = true;
  SetWidth(33);
  SetText("");
  SetReadOnly(false);
  SetTabStop(false);
  SetCursor(crArrow);
  OnEnter = TNotifyEvent(this, &TMYNUMEDIT::FieldEnter, "FieldEnter");
  OnExit = TNotifyEvent(this, &TMYNUMEDIT::FieldExit, "FieldExit");
  OnChange = nullptr;
}

void TMYNUMEDIT::SetDesignMode(bool design) {
  if (design) return;
  SetTabStop(true);
  SetCursor(crDefault);
  SetReadOnly(pReadOnly);
  OnChange = TNotifyEvent(this, &TMYNUMEDIT::ValueChange, "ValueChange");
}

void TMYNUMEDIT::Refresh(TObject*, std::int32_t index) {
  OnChange = nullptr;
  if (OwnerWindow && ChangeConcerns(*OwnerWindow, *this, index, Lsb)) {
    const std::int32_t value = OwnerWindow->GetParam(Parent(), Lsb);
    if (GetValue() != value) SetText(std::to_string(value));
  }
  RestartDelayedSend();
  OnChange = TNotifyEvent(this, &TMYNUMEDIT::ValueChange, "ValueChange");
}

void TMYNUMEDIT::ValueChange(TObject*) {
  if (EditionDesignMode() || !OwnerWindow) return;
  OwnerWindow->SetParam(this, Parent(), Lsb, GetValue());
}

void TMYNUMEDIT::FieldEnter(TObject*) {
  Tag = 1;
}

void TMYNUMEDIT::FieldExit(TObject*) {
  Tag = 0;
}

bool TMYNUMEDIT::HandleMousePress(TMouseButton button, TShiftState shift, TPoint local, TPoint global) {
  // The focus comes before the press's mouse-down event, so the window's stepping knows the
  // click that gave it.
  if (button == mbLeft && !Focused() && CanFocus()) SetFocus();
  if (button != mbRight) return TNumEdit::HandleMousePress(button, shift, local, global);
  PassRightPressToParent(*this, local);
  return true;
}
