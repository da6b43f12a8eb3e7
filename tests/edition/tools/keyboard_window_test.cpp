// The virtual keyboard: its design, the Note On of the key under a press and the All Notes Off of
// a release on the loopback wire, on the output port's current device, and nothing without a port;
// its place kept in the settings file's window fields.
#include "edition/tools/TFvKeyb.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "app/controls/TCombobox2.h"
#include "app/dialogs/TFHint.h"
#include "app/menu/TFMenu.h"
#include "app/windows/program_windows.h"
#include "core/settings/TGLOBAL.h"
#include "edition/tools/TFQuad.h"
#include "midi/ports/system_ports.h"
#include "platform/classlib/base/application.h"
#include "platform/classlib/controls/TButton.h"
#include "platform/classlib/controls/TImage.h"
#include "platform/classlib/controls/TPanel.h"
#include "platform/classlib/controls/TScrollBar.h"
#include "platform/classlib/forms/application_forms.h"
#include "platform/classlib/forms/screenshot.h"
#include "tests/midi/support/port_test_support.h"
#include "widget_test_support.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using Wire = std::vector<Bytes>;

class KeyboardWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LoopbackInstall(LoopbackMode::Deterministic, 2, 2);
    GlobalSettings = std::make_unique<TGLOBAL>();
    GlobalSettings->SetMidiOut(std::make_unique<MidiOutputPort>());
    keyboard = CreateForm<TFvKeyb>();
    TakeWire(0);
  }
  void TearDown() override {
    GlobalSettings.reset();
    DeliverAll();
  }

  // A press and a release at X, Y of the keyboard panel, on the octave picture under them: the
  // pictures are disabled, so the panel gets the mouse.
  void Play(int x, int y) {
    TImage& picture = *keyboard->Images[static_cast<std::size_t>(x / 84)];
    const QPoint at(x % 84, y);
    SendMouse(picture, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    SendMouse(picture, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
  }

  TFvKeyb* keyboard = nullptr;
};

TEST_F(KeyboardWindowTest, TheDesignsControls) {
  EXPECT_EQ(FvKeyb, keyboard);
  EXPECT_EQ(keyboard->Caption(), "Virtual keyboard");
  EXPECT_EQ(keyboard->ClientWidth(), 588);
  EXPECT_EQ(keyboard->ClientHeight(), 84);
  EXPECT_EQ(keyboard->Font().Name(), "Times New Roman");
  ASSERT_EQ(keyboard->Channel->Items().Count(), 16);
  EXPECT_EQ(keyboard->Channel->Items().Strings(15), "16");
  EXPECT_EQ(keyboard->Channel->Text(), "1") << "FormCreate selects channel 1";
  EXPECT_EQ(keyboard->Velocity->Min(), 0);
  EXPECT_EQ(keyboard->Velocity->Max(), 127);
  EXPECT_EQ(keyboard->Velocity->Position(), 120);
  EXPECT_EQ(keyboard->Keyb->Top(), 42);
  EXPECT_EQ(keyboard->Keyb->Width(), 588);
  EXPECT_EQ(keyboard->Keyb->Height(), 42);
  for (std::size_t i = 0; i < keyboard->Images.size(); ++i) {
    EXPECT_EQ(keyboard->Images[i]->Left(), static_cast<int>(i) * 84);
    EXPECT_EQ(keyboard->Images[i]->Picture().Width(), 84);
    EXPECT_FALSE(keyboard->Images[i]->Enabled());
  }
  EXPECT_EQ(keyboard->Allnotesoff->Caption(), "All notes off");
  EXPECT_TRUE(keyboard->Hide->Cancel());
  EXPECT_EQ(keyboard->ActiveControl(), keyboard->Hide);
}

TEST_F(KeyboardWindowTest, APressPlaysItsNoteAndTheReleaseSilencesTheChannel) {
  keyboard->Channel->SetItemIndex(2);
  keyboard->Velocity->SetPosition(100);
  struct Case {
    const char* what;
    int x, y;
    std::uint8_t note;
  } cases[] = {
      {"octave 0, the lower half at 13: D", 13, 30, 26},
      {"octave 0, the upper half at 13: C sharp", 13, 5, 25},
      {"octave 0 at 0: the lowest C", 0, 41, 24},
      {"the last white key", 587, 41, 107},
      {"the upper half of the last key", 587, 0, 107},
      {"octave 3, the upper half at 60: G sharp", 3 * 84 + 60, 20, 24 + 36 + 8},
      {"octave 3, the lower half at 60: A", 3 * 84 + 60, 21, 24 + 36 + 9},
  };
  for (const Case& c : cases) {
    Play(c.x, c.y);
    // No Note Off: controller 123 on channel 3 in its place.
    EXPECT_EQ(TakeWire(0), (Wire{{0x92, c.note, 100}, {0xB2, 0x7B, 0x00}})) << c.what;
  }
}

TEST_F(KeyboardWindowTest, AllNotesOffAndTheCurrentDevice) {
  keyboard->Allnotesoff->Click();
  EXPECT_EQ(TakeWire(0), (Wire{{0xB0, 0x7B, 0x00}}));
  // Whatever device the port is set to when the key is played.
  OutputOf(*GlobalSettings)->SetDeviceID(1);
  keyboard->Channel->SetItemIndex(15);
  keyboard->Velocity->SetPosition(127);
  Play(84 + 24, 41);
  EXPECT_EQ(TakeWire(0), Wire{});
  EXPECT_EQ(TakeWire(1), (Wire{{0x9F, 24 + 12 + 4, 127}, {0xBF, 0x7B, 0x00}}));
}

TEST_F(KeyboardWindowTest, WithoutAnOutputPortNothingIsSent) {
  GlobalSettings->SetMidiOut(nullptr);
  Play(13, 30);
  keyboard->Allnotesoff->Click();
  EXPECT_EQ(TakeWire(0), Wire{});
  GlobalSettings.reset();
  Play(13, 30);
  EXPECT_EQ(TakeWire(0), Wire{});
}

TEST_F(KeyboardWindowTest, Screenshot) {
  ShowAt(*keyboard, 40, 40);
  if (auto path = SaveFormScreenshot(*keyboard, "virtual_keyboard"))
    std::printf("screenshot: %s\n", path->c_str());
}

// The program's own tool windows take the placeholders' places, and the keyboard's position is the
// one the settings file keeps.
class SoundToolMaker : public ToolWindowMaker {
 public:
  TForm* CreateQuad() override { return CreateForm<TFQuad>(); }
  TForm* CreateVirtualKeyboard() override { return CreateForm<TFvKeyb>(); }
};

TEST(ToolWindowsTest, TheProgramsWindowsKeepTheKeyboardsPlace) {
  Application->Title = "Patchwright 1.3.0";
  auto previous = SetToolWindowMaker(std::make_unique<SoundToolMaker>());
  const ProgramWindows windows = CreateProgramWindows();
  std::vector<TForm*> forms;
  for (int i = 0; i < Application->ComponentCount(); ++i)
    if (auto* form = dynamic_cast<TForm*>(Application->Components(i))) forms.push_back(form);
  ASSERT_EQ(forms.size(), 19u);
  EXPECT_EQ(forms[9], FQuad);
  EXPECT_EQ(forms[10], FvKeyb);
  EXPECT_EQ(windows.VirtualKeyboard, FvKeyb);
  ProgramSettingsWindows settings(windows);
  WindowSettings stored = settings.Current();
  stored.KeyboardLeft = 300;
  stored.KeyboardTop = 500;
  settings.Apply(stored);
  EXPECT_EQ(FvKeyb->Left(), 300);
  EXPECT_EQ(FvKeyb->Top(), 500);
  EXPECT_EQ(FvKeyb->ClientWidth(), 588) << "only moved";
  EXPECT_EQ(settings.Current().KeyboardLeft, 300);
  EXPECT_EQ(settings.Current().KeyboardTop, 500);
  ReleaseWindowServices();
  SetToolWindowMaker(std::move(previous));
}

}  // namespace
