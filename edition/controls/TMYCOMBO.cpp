#include "edition/controls/TMYCOMBO.h"

#include "core/banks/delayed_send.h"
#include "core/sounds/SoundNode.h"
#include "edition/controls/choice_rules.h"
#include "platform/classlib/base/exceptions.h"

TMYCOMBO::TMYCOMBO(TComponent* owner) : TComboBox(owner) {
  OwnerWindow = InitEditionControl(*this, owner, "ComboBox");
  SetText("");
  SetStyle(csDropDownList);
}

void TMYCOMBO::LoadItemValues() {
  values_.clear();
  for (int i = 0; i < Items().Count(); ++i) {
    const std::string stored = Items().Strings(i);
    std::optional<ComboItem> item = ParseComboItem(stored);
    if (!item)
      throw EConvertError("'" + stored + "' of " + Name() + " does not start with a hexadecimal value");
    Items().SetStrings(i, item->Text);
    values_.push_back(item->Value);
  }
}

void TMYCOMBO::SetDesignMode(bool design) {
  if (design) return;
  SetTabStop(true);
  OnChange = TNotifyEvent(this, &TMYCOMBO::ValueChange, "ValueChange");
}

void TMYCOMBO::Refresh(TObject*, std::int32_t index) {
  OnChange = nullptr;
  if (OwnerWindow && ChangeConcerns(*OwnerWindow, *this, index, Lsb)) {
    const int k = ComboIndexOf(values_, OwnerWindow->GetParam(Parent(), Lsb));
    if (k < 0 || k >= Items().Count())
      SetItemIndex(-1);
    else if (Items().Strings(k) != Text())
      SetItemIndex(k);
  }
  RestartDelayedSend();
  OnChange = TNotifyEvent(this, &TMYCOMBO::ValueChange, "ValueChange");
}

void TMYCOMBO::ValueChange(TObject*) {
  if (EditionDesignMode() || !OwnerWindow) return;
  const SoundNode* sound = OwnerWindow->BoundSound();
  const int k = ItemIndex();
  if (!sound || !sound->HasData() || Lsb < 0 || k < 0 || k >= static_cast<int>(values_.size())) return;
  OwnerWindow->SetParam(this, Parent(), Lsb, values_[static_cast<std::size_t>(k)]);
}
