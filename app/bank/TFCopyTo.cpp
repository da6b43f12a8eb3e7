#include "app/bank/TFCopyTo.h"

#include <algorithm>

#include "app/bank/TFBank.h"
#include "app/bank/bank_rules.h"
#include "core/banktype/TSET.h"
#include "core/sounds/sound_list.h"
#include "core/sounds/sound_names.h"
#include "platform/classlib/controls/TButton.h"
#include "platform/classlib/controls/TComboBox.h"
#include "platform/classlib/controls/TGroupBox.h"
#include "platform/classlib/controls/TLabel.h"
#include "platform/classlib/controls/make_control.h"
#include "platform/classlib/dialogs/services.h"
#include "platform/classlib/forms/application_forms.h"

namespace {

constexpr int kHelpContext = 12;

TGuarded<TFCopyTo>& Dialog() {
  static TGuarded<TFCopyTo> dialog;
  return dialog;
}

TComboBox* BankCombo(TFCopyTo& form, TGroupBox& group, const std::string& name) {
  TComboBox* combo = MakeControl<TComboBox>(form, group, name, {8, 32, 169, 21});
  combo->SetStyle(csDropDownList);
  return combo;
}

TComboBox* SoundCombo(TFCopyTo& form, TGroupBox& group, const std::string& name) {
  TComboBox* combo = MakeControl<TComboBox>(form, group, name, {8, 74, 169, 21});
  combo->SetStyle(csDropDownList);
  combo->SetDropDownCount(16);
  return combo;
}

TLabel* Label(TFCopyTo& form, TGroupBox& group, const std::string& name, int top,
              const std::string& caption) {
  TLabel* label = MakeControl<TLabel>(form, group, name, {8, top, 100, 13});
  label->SetCaption(caption);
  return label;
}

}  // namespace

TFCopyTo::TFCopyTo(TComponent* owner) : TForm(owner) {
  SetName("FCopyTo");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetCaption("Sounds Copy / Swap");
  SetHelpContext(kHelpContext);
  SetClientWidth(394);
  SetClientHeight(153);
  BuildControls();
  OnActivate = TNotifyEvent([this](TObject* s) { FormActivate(s); });
}

void TFCopyTo::BuildControls() {
  GroupBox1 = MakeControl<TGroupBox>(*this, *this, "GroupBox1", {8, 4, 185, 105});
  GroupBox1->SetCaption("Source");
  Label1 = Label(*this, *GroupBox1, "Label1", 16, "Bank name");
  Bfrom = BankCombo(*this, *GroupBox1, "Bfrom");
  Bfrom->OnChange = TNotifyEvent([this](TObject* s) { BfromChange(s); });
  Label2 = Label(*this, *GroupBox1, "Label2", 58, "Sound");
  Sfrom = SoundCombo(*this, *GroupBox1, "Sfrom");
  Sfrom->OnChange = TNotifyEvent([this](TObject* s) { SfromChange(s); });
  GroupBox2 = MakeControl<TGroupBox>(*this, *this, "GroupBox2", {201, 4, 185, 105});
  GroupBox2->SetCaption("Target");
  Label3 = Label(*this, *GroupBox2, "Label3", 16, "Bank name");
  Bto = BankCombo(*this, *GroupBox2, "Bto");
  Bto->OnChange = TNotifyEvent([this](TObject* s) { BtoChange(s); });
  Label4 = Label(*this, *GroupBox2, "Label4", 58, "Sound");
  Sto = SoundCombo(*this, *GroupBox2, "Sto");
  Sto->OnChange = TNotifyEvent([this](TObject* s) { SfromChange(s); });
  const TNotifyEvent swap([this](TObject* s) { SwapClick(s); });
  Swap = MakeControl<TButton>(*this, *this, "Swap", {8, 120, 89, 25});
  Swap->SetCaption("&Swap");
  Swap->SetEnabled(false);
  Swap->OnClick = swap;
  Copy = MakeControl<TButton>(*this, *this, "Copy", {104, 120, 89, 25});
  Copy->SetCaption("&Copy");
  Copy->SetEnabled(false);
  Copy->OnClick = swap;
  Help = MakeControl<TButton>(*this, *this, "Help", {201, 120, 89, 25});
  Help->SetCaption("&Help");
  Help->OnClick = TNotifyEvent([this](TObject* s) { HelpClick(s); });
  Exit = MakeControl<TButton>(*this, *this, "Exit", {297, 120, 89, 25});
  Exit->SetCaption("&Exit");
  Exit->SetCancel(true);
  Exit->OnClick = TNotifyEvent([this](TObject* s) { ExitClick(s); });
}

TFCopyTo* TFCopyTo::Made() {
  return Dialog().Get();
}

void TFCopyTo::ShowFor(TFBank& bank, int sourceIndex) {
  if (!Dialog()) Dialog() = MakeForm<TFCopyTo>(*Application);
  TFCopyTo& dialog = *Dialog().Get();
  dialog.Prepare(bank, sourceIndex);
  dialog.ShowModal();
}

void TFCopyTo::Prepare(TFBank& bank, int sourceIndex) {
  ListOpenBanks(banks_, false, nullptr);
  Bfrom->Clear();
  Bto->Clear();
  for (const OpenBank& open : banks_) {
    Bfrom->Items().Add(open.Name);
    Bto->Items().Add(open.Name);
  }
  // The calling window itself, even when another open bank has the same name.
  const auto calling =
      std::find_if(banks_.begin(), banks_.end(), [&](const OpenBank& open) { return open.Window == &bank; });
  Bfrom->SetItemIndex(calling == banks_.end() ? -1 : static_cast<int>(calling - banks_.begin()));
  FillSounds(*Bfrom, *Sfrom);
  Sfrom->SetItemIndex(sourceIndex < Sfrom->Items().Count() ? sourceIndex : -1);
  Bto->SetItemIndex(-1);
  Sto->Clear();
  UpdateButtons();
}

TFBank* TFCopyTo::ChosenBank(const TComboBox& banks) const {
  const int index = banks.ItemIndex();
  if (index < 0 || index >= static_cast<int>(banks_.size())) return nullptr;
  BankWindow* chosen = banks_[static_cast<std::size_t>(index)].Window;
  for (int slot = 1; slot <= kBankWindowSlots; ++slot)
    if (BankWindowTable[slot] == chosen) return dynamic_cast<TFBank*>(chosen);
  return nullptr;
}

SoundNode* TFCopyTo::ChosenSound(const TComboBox& banks, const TComboBox& sounds) const {
  TFBank* bank = ChosenBank(banks);
  if (!bank || sounds.ItemIndex() < 0) return nullptr;
  return SoundAt(bank->SoundList, sounds.ItemIndex());
}

void TFCopyTo::FillSounds(const TComboBox& banks, TComboBox& sounds) {
  const int kept = sounds.ItemIndex();
  sounds.Clear();
  if (TFBank* bank = ChosenBank(banks)) {
    const std::uint8_t numbering = bank->BankType ? bank->BankType->PanelNumbering : 0;
    int index = 0;
    for (const SoundNode* node = bank->SoundList.get(); node; node = node->Next.get(), ++index)
      sounds.Items().Add(SoundListText(numbering, index, GetSoundName(*node)));
  }
  sounds.SetItemIndex(kept < sounds.Items().Count() ? kept : -1);
}

void TFCopyTo::UpdateButtons() {
  TFBank* source = ChosenBank(*Bfrom);
  TFBank* target = ChosenBank(*Bto);
  const SoundNode* s = ChosenSound(*Bfrom, *Sfrom);
  const SoundNode* t = ChosenSound(*Bto, *Sto);
  const bool both = s && t && source->BankType && target->BankType;
  Copy->SetEnabled(both && CopyOk(s, t, *source->BankType, *target->BankType, false));
  Swap->SetEnabled(both && CopyOk(s, t, *source->BankType, *target->BankType, true));
}

void TFCopyTo::FormActivate(TObject*) {
  UpdateButtons();
}

void TFCopyTo::BfromChange(TObject*) {
  Sfrom->SetItemIndex(-1);
  FillSounds(*Bfrom, *Sfrom);
  UpdateButtons();
}

void TFCopyTo::BtoChange(TObject*) {
  Sto->SetItemIndex(-1);
  FillSounds(*Bto, *Sto);
  UpdateButtons();
}

void TFCopyTo::SfromChange(TObject*) {
  UpdateButtons();
}

void TFCopyTo::SwapClick(TObject* sender) {
  TFBank* source = ChosenBank(*Bfrom);
  TFBank* target = ChosenBank(*Bto);
  SoundNode* s = ChosenSound(*Bfrom, *Sfrom);
  SoundNode* t = ChosenSound(*Bto, *Sto);
  const bool swap = sender == Swap;
  if (!s || !t || !source->BankType || !target->BankType) return;
  if (!CopyOk(s, t, *source->BankType, *target->BankType, swap)) return;
  if (swap)
    TFBank::SwapSounds(*source, *s, *target, *t);
  else
    TFBank::CopySound(*source, *s, *target, *t);
  source->Modified = 1;
  target->Modified = 1;
  source->ScrollBar1Scroll(source->FirstShown);
  if (target != source) target->ScrollBar1Scroll(target->FirstShown);
  FillSounds(*Bfrom, *Sfrom);
  FillSounds(*Bto, *Sto);
  UpdateButtons();
}

void TFCopyTo::HelpClick(TObject*) {
  HelpService().Context(kHelpContext);
}

void TFCopyTo::ExitClick(TObject*) {
  Close();
}
