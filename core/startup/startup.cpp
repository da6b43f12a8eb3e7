#include "core/startup/startup.h"

#include <memory>
#include <optional>

#include "core/bankfile/command_line_bank.h"
#include "core/bankfile/snapshot.h"
#include "core/banktype/TSLIST.h"
#include "core/banktype/banktype_file.h"
#include "core/common/confirm.h"
#include "core/settings/TGLOBAL.h"
#include "core/settings/bank_cascade.h"
#include "core/settings/settings_file.h"
#include "core/startup/new_bank_window.h"
#include "platform/classlib/base/application.h"
#include "platform/os/files.h"

namespace {

void LoadBankTypeFile(const std::string& path, BankTypeLoadReport& report) {
  report = LoadBankTypes(path, *BankTypes);
  ShowBankTypeLoadReport(report);
}

// The pack file's types live for this run only: it becomes PWPACK.OLD once it was read whole.
// A damaged pack keeps its name, so its remaining types are not lost with the rename.
void LoadPackFile() {
  const std::string pack = ProgramFile(kPackBankTypeFile);
  if (!FileExists(pack)) return;
  BankTypeLoadReport report;
  LoadBankTypeFile(pack, report);
  if (report.Damaged) return;
  const std::string old = ProgramFile(kOldPackBankTypeFile);
  DeleteFile(old);
  RenameFile(pack, ProgramDir() + "/" + kOldPackBankTypeFile);
}

void OpenFirstBankWindow(StartUpHost& host) {
  if (ParamCount() >= 1) {
    GlobalSettings->CommandLineBank = host.NewBankWindow();
    if (GlobalSettings->CommandLineBank)
      host.OpenCommandLineBank(ParamStr(1), GlobalSettings->CommandLineBank);
  }
  if (!GlobalSettings->CommandLineBank && !GlobalSettings->SnapshotFile.empty())
    host.LoadSnapshot(GlobalSettings->SnapshotFile);
}

}  // namespace

BankWindow* StartUpHost::NewBankWindow() {
  return ::NewBankWindow();
}

void StartUpHost::OpenCommandLineBank(const std::string& fileName, BankWindow* window) {
  ::OpenCommandLineBank(fileName, window);
}

void StartUpHost::LoadSnapshot(const std::string& fileName) {
  ::LoadSnapshot(fileName);
}

std::string ProgramFile(const std::string& name) {
  const std::optional<std::string> found = FindFileIgnoringCase(ProgramDir(), name);
  return found ? *found : ProgramDir() + "/" + name;
}

void StartUp(StartUpHost& host) {
  Application->HelpFile = ProgramDir() + "/ENGLISH.HLP";
  ResetBankCascade();
  GlobalSettings = std::make_unique<TGLOBAL>();
  LoadSettings(ProgramFile(kSettingsFileName), *GlobalSettings, host.Windows(), host.Ports());
  if (host.Windows().Current().French) Application->HelpFile = ProgramDir() + "/FRENCH.HLP";
  BankTypes = std::make_unique<TSLIST>();
  BankTypeLoadReport report;
  LoadBankTypeFile(ProgramFile(kUserBankTypeFile), report);
  LoadPackFile();
  OpenFirstBankWindow(host);
  if (BankTypes->Count() == 0)
    ShowConfirm("Error", kMissingBankTypesMessage, false, "Ok");
  else if (GlobalSettings->ShowTips != 0)
    host.ShowTipOfTheDay();
}

bool ShutDown(StartUpHost& host) {
  bool saved = true;
  if (GlobalSettings) {
    const std::string file = ProgramFile(kSettingsFileName);
    std::string why;
    saved = SaveSettings(file, *GlobalSettings, host.Windows(), Application->Title, &why);
    if (!saved) ShowErrorBox("Cannot write the settings file " + file + ": " + why, Application->Title);
  }
  GlobalSettings.reset();
  BankTypes.reset();
  return saved;
}
