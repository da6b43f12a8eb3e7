#include "app/main/program_main.h"

#include <QApplication>
#include <QTimer>
#include <exception>
#include <optional>

#include "app/dialogs/TFTip.h"
#include "app/windows/program_windows.h"
#include "core/banks/bank_window.h"
#include "core/banks/bank_window_table.h"
#include "core/banktype/TSLIST.h"
#include "core/settings/TGLOBAL.h"
#include "core/settings/settings_record.h"
#include "core/startup/startup.h"
#include "core/startup/system_midi_ports.h"
#include "edition/editor/edition_classes.h"
#include "edition/tools/TFQuad.h"
#include "edition/tools/TFvKeyb.h"
#include "midi/ports/system_ports.h"
#include "platform/classlib/base/application.h"
#include "platform/classlib/base/runtime.h"
#include "platform/classlib/forms/application_forms.h"
#include "platform/classlib/graphics/resources.h"
#include "platform/os/files.h"

namespace {

class ProgramHost : public StartUpHost {
 public:
  ProgramHost(const ProgramWindows& windows, const ProgramOptions& options)
      : windows_(windows), tip_(windows.Tip), quitAfterStart_(options.QuitAfterStart) {}
  SettingsWindows& Windows() override { return windows_; }
  MidiPorts& Ports() override { return ports_; }
  void ShowTipOfTheDay() override {
    // A run that quits at once closes the tip as soon as its modal loop runs.
    if (quitAfterStart_) QTimer::singleShot(0, [tip = tip_] { tip->Close(); });
    tip_->ShowModal();
  }

 private:
  ProgramSettingsWindows windows_;
  SystemMidiPorts ports_;
  TFTip* tip_;
  bool quitAfterStart_;
};

// The sound tools' windows, which the edition layer builds.
class SoundToolWindows : public ToolWindowMaker {
 public:
  TForm* CreateQuad() override { return CreateForm<TFQuad>(); }
  TForm* CreateVirtualKeyboard() override { return CreateForm<TFvKeyb>(); }
};

void CloseMainWindowSoon() {
  QTimer::singleShot(0, [] {
    if (TForm* main = MainForm()) main->Close();
  });
}

void EndProgram() {
  ReleaseWindowServices();
  DestroyApplicationForms();
}

}  // namespace

int ProgramMain(int argc, char** argv, const ProgramOptions& options) {
  std::optional<QApplication> app;
  if (!QApplication::instance()) app.emplace(argc, argv);
  SetCommandLine(argc, argv);
  RegisterEditionClasses();
  InstallEditionWindowFactory();
  Randomize();  // the random values of the edition windows
  Application->Title = std::string(kProgramVersionText);
  SetToolWindowMaker(std::make_unique<SoundToolWindows>());
  const ProgramWindows windows = CreateProgramWindows();
  // The program's icon is the main window's first picture, as its bar shows it at start.
  QApplication::setWindowIcon(LoadIconResource("Main1")->ToQIcon());
  BankWindowTable.Clear();
  InstallMidiPortComponents();
  ProgramHost host(windows, options);
  try {
    StartUp(host);
  } catch (const std::exception& e) {
    Application->ShowException(e);
    // Ends at once: no message loop and no settings file, but the ports still close their devices.
    GlobalSettings.reset();
    BankTypes.reset();
    EndProgram();
    return 1;
  }
  LoadAuditionSequence(*GlobalSettings);
  if (BankTypes && BankTypes->Count() > 0) {
    if (options.QuitAfterStart) CloseMainWindowSoon();
    RunApplication();
  }
  StoreAuditionSequence(*GlobalSettings);
  ShutDown(host);
  EndProgram();
  return 0;
}
