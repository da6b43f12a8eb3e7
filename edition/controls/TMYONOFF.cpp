#include "edition/controls/TMYONOFF.h"

#include "core/banks/delayed_send.h"

TMYONOFF::TMYONOFF(TComponent* owner) : TStereoButton(owner) {
  OwnerWindow = InitEditionControl(*this, owner, "OnOff");
  SetCaptionOn("");
  SetCaptionOff("");
  SetShowIndicator(valOn_ != valOff_);
  SetCaption("On");
}

void TMYONOFF::SetValOn(std::int32_t value) {
  if (value != valOn_) valOn_ = value;
  SetShowIndicator(valOn_ != valOff_);
}

void TMYONOFF::SetValOff(std::int32_t value) {
  if (value != valOff_) valOff_ = value;
  SetShowIndicator(valOn_ != valOff_);
}

void TMYONOFF::Click() {
  TStereoButton::Click();
  OnChange(nullptr);
}

void TMYONOFF::Refresh(TObject*, std::int32_t index) {
  OnChange = nullptr;
  if (OwnerWindow && ChangeConcerns(*OwnerWindow, *this, index, Lsb))
    SetIsOn(OwnerWindow->GetParam(Parent(), Lsb) == valOn_);
  SetCaption(IsOn() ? CaptionOn() : CaptionOff());
  RestartDelayedSend();
  OnChange = TNotifyEvent(this, &TMYONOFF::ValueChange, "ValueChange");
}

void TMYONOFF::ValueChange(TObject*) {
  if (EditionDesignMode() || !OwnerWindow) return;
  OwnerWindow->SetParam(this, Parent(), Lsb, IsOn() ? valOn_ : valOff_);
}
