#include "core/banks/bank_window.h"

#include "core/banks/bank_editors.h"
#include "core/banks/bank_window_table.h"
#include "core/banks/sound_moves.h"
#include "core/banktype/TSET.h"
#include "core/banktype/TSLIST.h"
#include "core/common/confirm.h"
#include "core/settings/TGLOBAL.h"
#include "core/sounds/sound_list.h"
#include "platform/os/name_case.h"

namespace {

bool BanksSavedAtExit() {
  return GlobalSettings && GlobalSettings->BanksSaved;
}

}  // namespace

void BankWindow::SetFileName(const std::string& name) {
  if (name == BankFileName) return;
  BankFileName = name;
  UpdateCaption();
}

void BankWindow::UpdateCaption() {
  ShowCaption(BankName() + " - " + LowerCaseText1252(BankFileName));
}

void BankWindow::SetBankType(TSET* bankType) {
  if (bankType == BankType) return;
  if (SoundList && DeleteConfirm()) {
    if (BankType) CloseEditorsOfBank(*this);
    FreeSoundList(SoundList);
  }
  if (SoundList) {
    ShowKeptBankType();
    return;
  }
  BankType = bankType;
  if (!bankType) {
    ShowNoBankType();
    return;
  }
  SoundList = NewSoundList(*bankType);
  Modified = 0;
  if (BankName().empty()) SetBankName(NewBankName());
  ShowBankType(*bankType);
}

bool BankWindow::DeleteConfirm() {
  if (!Modified || BanksSavedAtExit()) return true;
  return ShowConfirm("Warning", "Bank '" + BankName() + "' not saved ...", true, "Return");
}

bool BankWindow::FormClose() {
  SetBankType(nullptr);
  if (BankType) {
    KeepOpen();
    return false;
  }
  SetFileName("");
  SetBankName("");
  ClearForClose();
  SetNamesVisible(true);
  Modified = 0;
  Reset();
  return true;
}

void BankWindow::ReplaceSoundList(std::unique_ptr<SoundNode> list) {
  CloseEditorsOfBank(*this);
  SoundList = std::move(list);
}

int BankWindow::Append(SoundNode* source) {
  if (!BankType) return 0;
  if (!SoundList) {
    SoundList = NewSoundList(*BankType);
    ShowBankType(*BankType);
  }
  const int moved = AppendSounds(SoundList.get(), *BankType, source);
  Modified = 1;
  if (!NamesVisible()) ScrollBar1Scroll(FirstShown);
  return moved;
}

void PlainBankWindow::SetBankName(const std::string& name) {
  bankName_ = name;
  UpdateCaption();
}

void PlainBankWindow::MoveWindow(std::int16_t left, std::int16_t top) {
  left_ = left;
  top_ = top;
}

void PlainBankWindow::SynthNameDropDown() {
  bankTypeChoices_.clear();
  if (!BankTypes) return;
  for (int i = 0; i < BankTypes->Count(); ++i) bankTypeChoices_.push_back(BankTypes->Strings(i));
}

void PlainBankWindow::Sounds1Click() {
  SetNamesVisible(false);
  Reset();
}

void PlainBankWindow::EditSound(SoundNode* node, EditionWindow* window) {
  if (!node || !SoundList) return;
  PrepareSoundForEdition(*node);
  if (EditionWindow* shown = BindEditionWindows(*this, *node, window)) {
    shown->SetPartOffset(0);
    shown->SetGroupOffset(0);
    shown->ShowEditor();
  }
  Modified = 1;
}
