#include "core/startup/new_bank_window.h"

#include "core/bankfile/snapshot.h"
#include "core/banks/bank_window.h"
#include "core/banks/bank_window_table.h"
#include "core/settings/TGLOBAL.h"
#include "core/settings/bank_cascade.h"

namespace {

void AdvanceCascade() {
  BankCascadeY = static_cast<std::int16_t>(BankCascadeY + BankCascadeStep);
  BankCascadeX = static_cast<std::int16_t>(BankCascadeX + 3 * BankCascadeStep);
  if (BankCascadeY > BankCascadeLimit) {
    BankCascadeY = static_cast<std::int16_t>(3 * BankCascadeStep);
    BankCascadeX = BankCascadeY;
  }
}

}  // namespace

BankWindow* NewBankWindow() {
  const int slot = TakeFreeBankSlot();
  if (slot == 0) return nullptr;
  BankWindow* window = BankWindowTable[slot];
  window->MoveWindow(BankCascadeX, BankCascadeY);
  AdvanceCascade();
  window->ShowWindow();
  return window;
}

bool CloseBankWindowsForExit() {
  if (GlobalSettings && !GlobalSettings->CommandLineBank && !GlobalSettings->SnapshotFile.empty()) {
    SaveSnapshot(GlobalSettings->SnapshotFile);
    GlobalSettings->BanksSaved = 1;
  }
  for (int slot = 1; slot <= kBankWindowSlots; ++slot) {
    BankWindow* window = BankWindowTable[slot];
    if (window && !CloseBankWindow(window)) return false;
  }
  return true;
}
