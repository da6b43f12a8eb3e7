#include "core/bankfile/command_line_bank.h"

#include "core/bankfile/bank_files.h"
#include "core/banks/bank_window.h"

bool OpenCommandLineBank(const std::string& fileName, BankWindow* window) {
  if (!window) return false;
  window->Modified = 0;
  BankReadResult result =
      ReadBankFile(fileName, {.SetType = true, .ApplyWindow = true, .KeepModified = false}, window);
  if (!result.List) return false;
  window->ReplaceSoundList(std::move(result.List));
  window->SetBankName(result.BankName);
  window->Sounds1Click();
  return true;
}
