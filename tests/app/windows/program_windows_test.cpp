// The windows made at start-up: order, class and form names, captions, all hidden, the main
// window first; and the window fields of the settings file kept in them.
#include "app/windows/program_windows.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "app/dialogs/TFHint.h"
#include "app/global/TFInfos.h"
#include "app/menu/TFMenu.h"
#include "app/windows/placeholder_windows.h"
#include "core/banktype/TSET.h"
#include "core/settings/TGLOBAL.h"
#include "core/settings/bank_cascade.h"
#include "core/startup/system_midi_ports.h"
#include "midi/ports/system_ports.h"
#include "midi/trace/TFLog.h"
#include "platform/classlib/base/application.h"
#include "platform/classlib/controls/TRadioButton.h"
#include "platform/classlib/controls/TSpeedButton.h"
#include "platform/classlib/forms/application_forms.h"
#include "platform/classlib/forms/screenshot.h"
#include "platform/mmsystem/loopback.h"
#include "widget_test_support.h"

namespace {

class ProgramWindowsTest : public ::testing::Test {
 protected:
  void SetUp() override { Application->Title = "Patchwright 1.3.0"; }
  void TearDown() override { ReleaseWindowServices(); }
};

TEST_F(ProgramWindowsTest, NineteenHiddenWindowsInTheirOrder) {
  const ProgramWindows windows = CreateProgramWindows();
  struct Expected {
    const char* className;
    const char* formName;
    const char* caption;
  };
  const Expected expected[] = {
      {"TFMenu", "FMenu", "Patchwright 1.3.0"},
      {"TFAbout", "FAbout", "About Patchwright"},
      {"TFDataname", "FDataname", "New name"},
      {"TFImport", "FImport", "Import"},
      {"TFInfos", "FInfos", "Global parameters"},
      {"TFMcopy", "FMcopy", "Multi Copy"},
      {"TFFormat", "FFormat", "Format"},
      {"TFError", "FError", "Error"},
      {"TFRec", "FRec", "MIDI IN receive"},
      {"TFQuad", "FQuad", "Quadratic mixture"},
      {"TFvKeyb", "FvKeyb", "Virtual keyboard"},
      {"TFHint", "FHint", "Edit controls"},
      {"TFLog", "FLog", "MIDI Trace"},
      {"TFFirst", "FFirst", "To do first"},
      {"TFIcon", "FIcon", "Choose built-in icon"},
      {"TFTip", "FTip", "Patchwright - Tip Of The Day"},
      {"TFMessage", "FMessage", "Patchwright 1.3.0"},
      {"TFDir", "FDir", "Directory selection"},
      {"TFConf", "FConf", "Warning"},
  };
  std::vector<TForm*> forms;
  for (int i = 0; i < Application->ComponentCount(); ++i)
    if (auto* form = dynamic_cast<TForm*>(Application->Components(i))) forms.push_back(form);
  ASSERT_EQ(forms.size(), std::size(expected));
  for (std::size_t i = 0; i < forms.size(); ++i) {
    SCOPED_TRACE(expected[i].className);
    EXPECT_EQ(forms[i]->ClassName(), expected[i].className);
    EXPECT_EQ(forms[i]->Name(), expected[i].formName);
    EXPECT_EQ(forms[i]->Caption(), expected[i].caption);
    EXPECT_FALSE(forms[i]->Visible());
  }
  EXPECT_EQ(MainForm(), windows.Menu);
}

TEST_F(ProgramWindowsTest, SettingsFieldsLiveInTheirWindows) {
  const ProgramWindows windows = CreateProgramWindows();
  ProgramSettingsWindows settings(windows);
  EXPECT_EQ(settings.Current().MenuLeft, windows.Menu->Left());
  EXPECT_EQ(settings.Current().KeyboardTop, windows.VirtualKeyboard->Top());
  const WindowSettings stored{-20, 40, true, 300, 500, "ignored", 1, 1};
  settings.Apply(stored);
  EXPECT_EQ(windows.Menu->Left(), -20);
  EXPECT_EQ(windows.Menu->Top(), 40);
  EXPECT_TRUE(windows.Infos->Francais->Checked());
  EXPECT_FALSE(windows.Infos->English->Checked());
  EXPECT_EQ(windows.VirtualKeyboard->Left(), 300);
  EXPECT_EQ(windows.VirtualKeyboard->Top(), 500);
  EXPECT_EQ(windows.Hint->HideBankHelp, 1);
  EXPECT_EQ(windows.Hint->HideEditionHelp, 1);
  // No bank window asked for the stored type in this run: its name is kept as it was read.
  LastBankTypeName = "Prophet";
  WindowSettings expected = stored;
  expected.LastBankType = "Prophet";
  EXPECT_EQ(settings.Current(), expected);
  // Once a bank window turned it into the main window's type, that type's name is stored.
  LastBankTypeName.clear();
  TSET type(nullptr);
  type.Name = "Prophet '08";
  windows.Menu->SetLastBankType(&type);
  expected.LastBankType = "Prophet '08";
  EXPECT_EQ(settings.Current(), expected);
}

TEST_F(ProgramWindowsTest, TheBarOpensAboutAndGlobalParametersModally) {
  const ProgramWindows windows = CreateProgramWindows();
  Services().modal->Answer("FAbout", 1);
  Services().modal->Answer("FInfos", 1);
  Click(*windows.Menu->ToAbout);
  Click(*windows.Menu->ToInfo);
  EXPECT_EQ(Services().modal->Shown(), (std::vector<std::string>{"FAbout", "FInfos"}));
}

TEST_F(ProgramWindowsTest, ExitClosesTheMainWindowAndEndsTheLoop) {
  const ProgramWindows windows = CreateProgramWindows();
  windows.Menu->Show();
  windows.Menu->Exit->Click();
  EXPECT_FALSE(windows.Menu->Visible());
  EXPECT_TRUE(ApplicationTerminated());
}

// The trace window of the program is the working one: shown (as "&Trace" shows it; hidden it keeps
// nothing), it holds the lines of the ports that start-up opens from the settings.
TEST_F(ProgramWindowsTest, TheTraceWindowHoldsTheLinesOfThePortsOpenedAtStartUp) {
  LoopbackInstall(LoopbackMode::Deterministic, 1, 1);
  const ProgramWindows windows = CreateProgramWindows();
  InstallMidiPortComponents();
  ASSERT_NE(windows.Log, nullptr);
  EXPECT_EQ(FLog, windows.Log) << "the window made at start-up receives the trace";
  ShowAt(*windows.Log, 4, 4);

  TGLOBAL global;
  ProgramSettingsWindows settingsWindows(windows);
  SystemMidiPorts ports;
  LoadSettings("no such settings file", global, settingsWindows, ports);
  ASSERT_NE(OutputOf(global), nullptr);

  const TStrings& lines = windows.Log->MidiList->Items();
  std::vector<std::string> shown;
  for (int i = 0; i < lines.Count(); ++i) shown.push_back(lines.Strings(i));
  ASSERT_GE(shown.size(), 2u);
  EXPECT_EQ(shown[0], "O. Open");
  EXPECT_EQ(shown[1], "I. Open") << "then the input port's buffers";
  if (auto path = SaveFormScreenshot(*windows.Log, "program_trace_window"))
    std::printf("screenshot: %s\n", path->c_str());
}

}  // namespace
