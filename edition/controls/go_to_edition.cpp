#include "edition/controls/go_to_edition.h"

#include "core/banks/delayed_send.h"
#include "core/banktype/edition_window.h"

void GoToEdition(EditionWindow& from, EditionWindow& to, std::int16_t partOffset, std::int16_t groupOffset) {
  SoundNode* sound = from.BoundSound();
  BankWindow* bank = from.OwnerBank();
  from.CloseEditor();
  to.BindSound(sound);
  to.SetOwnerBank(bank);
  SetActiveEditor(&to);
  to.SetPartOffset(partOffset);
  to.SetGroupOffset(groupOffset);
  to.ShowEditor();
}
