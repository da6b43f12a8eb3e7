#include "edition/controls/TMYCOMBOINC.h"

#include "core/banks/delayed_send.h"
#include "edition/controls/choice_rules.h"

TMYCOMBOINC::TMYCOMBOINC(TComponent* owner) : TComboBox(owner) {
  OwnerWindow = InitEditionControl(*this, owner, "IncComboBox");
  SetText("");
  SetStyle(csDropDownList);
}

void TMYCOMBOINC::SetDesignMode(bool design) {
  if (design) return;
  SetTabStop(true);
  OnChange = TNotifyEvent(this, &TMYCOMBOINC::ValueChange, "ValueChange");
  if (OwnerWindow) OwnerWindow->SetIsolated(WithIsolated);
}

void TMYCOMBOINC::Refresh(TObject*, std::int32_t) {
  OnChange = nullptr;
  if (OwnerWindow) SetItemIndex(ComboIncIndex(OwnerWindow->PartOffset(), OffsetInc, Items().Count()));
  RestartDelayedSend();
  OnChange = TNotifyEvent(this, &TMYCOMBOINC::ValueChange, "ValueChange");
}

void TMYCOMBOINC::ValueChange(TObject*) {
  if (EditionDesignMode() || !OwnerWindow) return;
  OwnerWindow->SetIsolated(WithIsolated);
  if (ItemIndex() < 0) return;
  const std::int16_t offset = ComboIncOffset(ItemIndex(), OffsetInc);
  OwnerWindow->SetPartOffset(offset);
  OwnerWindow->SetGroupOffset(offset);
}
