#include "edition/controls/TMYNAVIGATOR.h"

#include "core/banks/bank_editors.h"
#include "core/banks/bank_window.h"
#include "core/banks/delayed_send.h"
#include "core/banktype/TSET.h"
#include "core/sounds/SoundNode.h"
#include "core/sounds/sound_names.h"

void TMYNAVIGATOR::Refresh(TObject*, std::int32_t index) {
  OnChange = nullptr;
  if (EditionControlHost* host = Host()) {
    const SoundNode* sound = host->BoundSound();
    const TSET* type = sound ? sound->BankType : nullptr;
    if (NavType == 0 && index == -1) {
      ListWindows(*host);
    } else if (NavType == 1 && index == -1) {
      ListSounds(*host);
    } else if (NavType == 1 && type && index >= type->NameOffset &&
               index < type->NameOffset + type->NameLength) {
      const int k = ItemIndex();
      if (k >= 0) {
        Items().SetStrings(k, GetSoundName(*sound));
        SetItemIndex(k);
      }
    }
  }
  RestartDelayedSend();
  OnChange = TNotifyEvent(this, &TMYNAVIGATOR::ValueChange, "ValueChange");
}

void TMYNAVIGATOR::ListWindows(EditionControlHost& host) {
  Items().Clear();
  windows_.clear();
  sounds_.clear();
  const SoundNode* sound = host.BoundSound();
  if (sound && sound->BankType) {
    for (const EditionLayout& layout : sound->BankType->EditionWindows.Items) {
      if (!layout.Window || layout.Window == &host.Window()) continue;
      Items().Add(layout.Window->EditorCaption());
      windows_.push_back(layout.Window);
    }
  }
  SetItemIndex(-1);
  SetText("");
}

void TMYNAVIGATOR::ListSounds(EditionControlHost& host) {
  Items().Clear();
  windows_.clear();
  sounds_.clear();
  BankWindow* bank = host.Window().OwnerBank();
  if (!bank) return;
  int selected = -1;
  for (const SoundChoice& choice : SoundChoices(bank->SoundList.get(), false, true, nullptr)) {
    if (choice.Node == host.BoundSound()) selected = Items().Count();
    Items().Add(choice.Name);
    sounds_.push_back(choice.Node);
  }
  SetItemIndex(selected);
}

void TMYNAVIGATOR::ValueChange(TObject*) {
  EditionControlHost* host = Host();
  const int k = ItemIndex();
  if (EditionDesignMode() || !host || k < 0) return;
  const auto item = static_cast<std::size_t>(k);
  if (NavType == 0 && item < windows_.size()) GoToWindow(*host, windows_[item]);
  if (NavType == 1 && item < sounds_.size()) GoToSound(*host, sounds_[item]);
}

void TMYNAVIGATOR::GoToWindow(EditionControlHost& host, EditionWindow* target) {
  EditionWindow& self = host.Window();
  if (target == &self) return;
  SoundNode* sound = self.BoundSound();
  BankWindow* bank = self.OwnerBank();
  self.CloseEditor();
  target->BindSound(sound);
  target->SetOwnerBank(bank);
  SetActiveEditor(target);
  target->SetPartOffset(0);
  target->SetGroupOffset(0);
  target->ShowEditor();
}

void TMYNAVIGATOR::GoToSound(EditionControlHost& host, SoundNode* target) {
  EditionWindow& self = host.Window();
  if (target == self.BoundSound()) return;
  BankWindow* bank = self.OwnerBank();
  if (!bank) return;
  bank->EditSound(target, &self);
  // A window of another type than the sound's is not among those the bank binds: it follows the
  // choice itself, so the choice does not snap back.
  if (self.BoundSound() != target) self.BindSound(target);
  host.Reactivate();
}
