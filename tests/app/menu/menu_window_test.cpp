// The main tool bar as the user meets it: its look, the blinking picture, moving it by the picture,
// its buttons, the cascade of new bank windows, the exit, and the send timer it hosts.
#include "app/menu/TFMenu.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "core/banks/bank_window.h"
#include "core/banks/bank_window_table.h"
#include "core/banks/delayed_send.h"
#include "core/banktype/TSET.h"
#include "core/banktype/TSLIST.h"
#include "core/common/confirm.h"
#include "core/settings/TGLOBAL.h"
#include "core/settings/bank_cascade.h"
#include "core/sounds/sound_list.h"
#include "midi/player/TMediaPlayer.h"
#include "platform/classlib/controls/TImage.h"
#include "platform/classlib/controls/TShape.h"
#include "platform/classlib/controls/TSpeedButton.h"
#include "platform/classlib/forms/application_forms.h"
#include "platform/classlib/forms/screen.h"
#include "platform/classlib/forms/screenshot.h"
#include "platform/classlib/menus/TPopupMenu.h"
#include "platform/os/files.h"
#include "tests/app/menu/timed_wire.h"
#include "tests/core/banktype/fake_edition_window.h"
#include "widget_test_support.h"

namespace {

class MenuWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto dialog = std::make_unique<RecordingConfirmDialog>();
    confirm = dialog.get();
    previousDialog_ = SetConfirmDialog(std::move(dialog));
    previousFactory_ = SetBankWindowFactory(std::make_unique<PlainBankWindowFactory>());
    BankWindowTable.Clear();
    ResetBankCascade();
    menu = CreateForm<TFMenu>();
  }
  void TearDown() override {
    BankTypes.reset();
    GlobalSettings.reset();
    BankWindowTable.Clear();
    SetActiveEditor(nullptr);
    SetBankWindowFactory(std::move(previousFactory_));
    SetConfirmDialog(std::move(previousDialog_));
  }
  static void OneBankType() {
    BankTypes = std::make_unique<TSLIST>();
    auto type = std::make_unique<TSET>(nullptr);
    type->Name = "Alpha";
    type->SoundSize = 4;
    type->SoundsPerBank = 4;
    AddBankType(std::move(type), *BankTypes);
  }

  TFMenu* menu = nullptr;
  RecordingConfirmDialog* confirm = nullptr;

 private:
  std::unique_ptr<ConfirmDialog> previousDialog_;
  std::unique_ptr<BankWindowFactory> previousFactory_;
};

TEST_F(MenuWindowTest, LooksAsDesigned) {
  EXPECT_EQ(menu->Name(), "FMenu");
  EXPECT_EQ(menu->BorderStyle(), bsNone);
  EXPECT_EQ(menu->BorderIcons(), 0);
  EXPECT_EQ(menu->HelpContext(), 1);
  EXPECT_EQ(menu->ClientWidth(), 160);
  EXPECT_EQ(menu->ClientHeight(), 32);
  EXPECT_EQ(menu->Width(), 160) << "no frame";
  EXPECT_EQ(MainForm(), menu);

  EXPECT_EQ(menu->Icon1->BoundsRect(), (TRect{0, 0, 32, 32}));
  EXPECT_EQ(menu->Icon2->BoundsRect(), (TRect{0, 0, 32, 32}));
  EXPECT_TRUE(menu->Icon1->Visible());
  EXPECT_FALSE(menu->Icon2->Visible());
  EXPECT_TRUE(menu->Icon2->Stretch());

  struct Button {
    TSpeedButton* button;
    const char* name;
    int left;
    const char* hint;
    bool showHint;
  };
  const Button buttons[] = {{menu->Tobank, "Tobank", 32, "New bank", true},
                            {menu->ToInfo, "ToInfo", 64, "Global parameters", true},
                            {menu->ToAbout, "ToAbout", 96, "About", false},
                            {menu->Exit, "Exit", 128, "Exit", false}};
  for (const Button& b : buttons) {
    SCOPED_TRACE(b.name);
    EXPECT_EQ(b.button->Name(), b.name);
    EXPECT_EQ(b.button->BoundsRect(), (TRect{b.left, 0, b.left + 32, 32}));
    EXPECT_EQ(b.button->Caption(), "");
    EXPECT_FALSE(b.button->Glyph().Empty());
    EXPECT_EQ(b.button->Hint(), b.hint);
    EXPECT_EQ(b.button->ShowHint(), b.showHint);
    EXPECT_EQ(b.button->Cursor(), 5);
  }

  EXPECT_EQ(menu->Timer1.Interval(), 1500u);
  EXPECT_TRUE(menu->Timer1.Enabled());
  EXPECT_EQ(menu->Timer.Interval(), 400u);
  EXPECT_FALSE(menu->Timer.Enabled());
  EXPECT_EQ(menu->mPlayer->Name(), "mPlayer");

  struct Item {
    TMenuItem* item;
    const char* name;
    const char* caption;
    const char* shortCut;
  };
  const Item items[] = {{menu->Save2, "Save2", "Save", "Ctrl+C"},
                        {menu->Restore2, "Restore2", "Restore", "Ctrl+V"},
                        {menu->StartStopsequence2, "StartStopsequence2", "Start/Stop sequ.", "Ctrl+S"},
                        {menu->Randomize2, "Randomize2", "Randomize", "Ctrl+R"},
                        {menu->Quadraticmixture2, "Quadraticmixture2", "Quadratic mixture", "Ctrl+Q"},
                        {menu->Virtualkeyboard2, "Virtualkeyboard2", "Virtual keyboard", "Ctrl+K"},
                        {menu->Sendwholebank2, "Sendwholebank2", "Send whole bank", "Ctrl+H"},
                        {menu->Exit3, "Exit3", "Exit", ""}};
  ASSERT_EQ(menu->ExecPopupMenu2->Items().Count(), 8);
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE(items[i].name);
    EXPECT_EQ(menu->ExecPopupMenu2->Items().Items(i), items[i].item);
    EXPECT_EQ(items[i].item->Name(), items[i].name);
    EXPECT_EQ(items[i].item->Caption(), items[i].caption);
    EXPECT_EQ(ShortCutToText(items[i].item->ShortCut()), items[i].shortCut);
  }

  for (int i = 0; i < 9; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(menu->Image_Sample[i]->Name(), "Image_Sample" + std::to_string(i));
    EXPECT_GE(menu->Image_Sample[i]->Left(), menu->ClientWidth()) << "outside the visible bar";
    EXPECT_EQ(menu->Image_Sample[i]->Picture().Width(), 16);
  }
  EXPECT_EQ(menu->Rct->Tag, 99);
  EXPECT_GE(menu->Rct->Left(), menu->ClientWidth());
  EXPECT_EQ(menu->Rct->Brush().Style(), bsClear);
  EXPECT_EQ(menu->Rct->Pen().Color(), clRed);
  EXPECT_EQ(menu->Rct->Pen().Width(), 2);
  EXPECT_EQ(menu->Rct->Pen().Style(), psInsideFrame);
  EXPECT_FALSE(menu->Rct->Enabled());
}

TEST_F(MenuWindowTest, ThePicturesTakeTurnsEvery1500ms) {
  FakeClock clock;
  menu->Timer1.SetOnTimer([m = menu] { m->Timer1Timer(); });  // restart the schedule on the fake clock
  const bool expectedSecond[] = {false, true, false, true};
  for (bool second : expectedSecond) {
    EXPECT_EQ(menu->Icon2->Visible(), second);
    EXPECT_NE(menu->Icon1->Visible(), second) << "exactly one picture shows";
    const QImage shown = (second ? menu->Icon2 : menu->Icon1)->Picture().Icon().Image();
    EXPECT_EQ(menu->Widget()->windowIcon().pixmap(32).toImage().convertToFormat(QImage::Format_ARGB32),
              shown.convertToFormat(QImage::Format_ARGB32));
    clock.Advance(1499);
    EXPECT_EQ(menu->Icon2->Visible(), second);
    clock.Advance(1);
  }
}

TEST_F(MenuWindowTest, TheBarMovesWithThePictureDraggedByAnyButton) {
  ShowAt(*menu, 200, 150);
  for (TImage* picture : {menu->Icon1, menu->Icon2}) {
    SCOPED_TRACE(picture->Name());
    picture->SetVisible(true);
    picture->BringToFront();
    const int left = menu->Left();
    const int top = menu->Top();
    SendMouse(*picture, QEvent::MouseButtonPress, {10, 12}, Qt::RightButton, Qt::RightButton);
    SendMouse(*picture, QEvent::MouseMove, {14, 14}, Qt::NoButton, Qt::RightButton);
    EXPECT_EQ(menu->Left(), left) << "only the left button moves it";
    SendMouse(*picture, QEvent::MouseButtonRelease, {14, 14}, Qt::RightButton, Qt::NoButton);
    SendMouse(*picture, QEvent::MouseButtonPress, {10, 12}, Qt::LeftButton, Qt::LeftButton);
    SendMouse(*picture, QEvent::MouseMove, {30, 2}, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(menu->Left(), left + 20);
    EXPECT_EQ(menu->Top(), top - 10);
    SendMouse(*picture, QEvent::MouseButtonRelease, {10, 12}, Qt::LeftButton, Qt::NoButton);
  }
}

TEST_F(MenuWindowTest, ADoubleClickOnThePictureMinimisesTheProgram) {
  auto* bankLike = CreateForm<TForm>();
  bankLike->Show();
  ShowAt(*menu, 100, 100);
  SendMouse(*menu->Icon1, QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton, Qt::LeftButton);
  SendMouse(*menu->Icon1, QEvent::MouseButtonRelease, {5, 5}, Qt::LeftButton, Qt::NoButton);
  SendMouse(*menu->Icon1, QEvent::MouseButtonDblClick, {5, 5}, Qt::LeftButton, Qt::LeftButton);
  EXPECT_TRUE(menu->Widget()->isMinimized());
  EXPECT_TRUE(bankLike->Widget()->isMinimized());
  EXPECT_EQ(bankLike->WindowState(), wsNormal) << "the window's own state, which a bank record stores";
}

TEST_F(MenuWindowTest, ActivationBringsTheBarBackAndCentresItForTheAboutBox) {
  auto* about = CreateForm<TForm>();
  menu->SetDialogs(about, nullptr);
  const int width = Screen().Width();
  const int height = Screen().Height();
  const TPoint centred{(width - 160) / 2, height / 2};
  menu->SetBounds(width - 20, 40, 160, 32);
  menu->FormActivate(menu);
  EXPECT_EQ((TPoint{menu->Left(), menu->Top()}), centred);
  menu->SetBounds(50, 60, 160, 32);
  menu->FormActivate(menu);
  EXPECT_EQ((TPoint{menu->Left(), menu->Top()}), (TPoint{50, 60}));
  about->Show();
  menu->FormActivate(menu);
  EXPECT_EQ((TPoint{menu->Left(), menu->Top()}), centred);
}

TEST_F(MenuWindowTest, NewBankWithoutABankTypeSaysSo) {
  Click(*menu->Tobank);
  ASSERT_EQ(confirm->Requests.size(), 1u);
  EXPECT_EQ(confirm->Requests[0],
            MakeConfirmRequest("Error", "Please first define a bank type ...", false, "Ok"));
  EXPECT_EQ(BankWindowTable[1], nullptr);
}

TEST_F(MenuWindowTest, NewBankWindowsCascadeToTheEleventhAndStopAtEight) {
  OneBankType();
  const TPoint expected[] = {{10, 10},  {40, 20},  {70, 30},  {100, 40},  {130, 50}, {160, 60},
                             {190, 70}, {220, 80}, {250, 90}, {280, 100}, {30, 30}};
  for (const TPoint& place : expected) {
    Click(*menu->Tobank);
    BankWindow* window = BankWindowTable[1];
    ASSERT_NE(window, nullptr);
    EXPECT_EQ((TPoint{window->WindowLeft(), window->WindowTop()}), place);
    EXPECT_TRUE(window->WindowShown());
    ASSERT_TRUE(CloseBankWindow(window));  // windows closed meanwhile still move the cascade on
  }
  for (int i = 0; i < 8; ++i) Click(*menu->Tobank);
  for (int slot = 1; slot <= 8; ++slot) EXPECT_NE(BankWindowTable[slot], nullptr);
  Click(*menu->Tobank);  // all eight in use: nothing, no message
  EXPECT_TRUE(confirm->Requests.empty());
}

TEST_F(MenuWindowTest, ExitWithASnapshotAsksNothingAndEndsTheProgram) {
  OneBankType();
  GlobalSettings = std::make_unique<TGLOBAL>();
  const std::string snapshot =
      (std::filesystem::temp_directory_path() / ("pw_menu_exit_" + std::to_string(::getpid()) + ".snp"))
          .string();
  GlobalSettings->SnapshotFile = snapshot;
  for (int i = 0; i < 2; ++i) {
    BankWindow* window = menu->NewBankWindow();
    window->SetBankType(BankTypes->Objects(0));
    window->Modified = 1;
  }
  menu->Show();
  Click(*menu->Exit);
  EXPECT_TRUE(confirm->Requests.empty()) << "the snapshot saved the banks";
  EXPECT_TRUE(FileExists(snapshot));
  for (int slot = 1; slot <= 8; ++slot) EXPECT_EQ(BankWindowTable[slot], nullptr);
  EXPECT_FALSE(menu->Visible());
  EXPECT_TRUE(ApplicationTerminated());
  std::filesystem::remove(snapshot);
}

TEST_F(MenuWindowTest, ExitStopsAtABankThatKeepsItsChanges) {
  OneBankType();
  GlobalSettings = std::make_unique<TGLOBAL>();
  BankWindow* kept = nullptr;
  for (int i = 0; i < 3; ++i) {
    BankWindow* window = menu->NewBankWindow();
    window->SetBankType(BankTypes->Objects(0));
    if (i == 1) kept = window;
  }
  kept->Modified = 1;
  confirm->Answer = ConfirmDialog::kReturnResult;
  menu->Show();
  Click(*menu->Exit);
  EXPECT_EQ(confirm->Requests.size(), 1u);
  EXPECT_EQ(BankWindowTable[1], nullptr);
  EXPECT_EQ(BankWindowTable[2], kept);
  EXPECT_NE(BankWindowTable[3], nullptr) << "slots after the refusal stay";
  EXPECT_TRUE(menu->Visible());
}

// The send timer hosted by the bar: edition controls restart it, it fires once, 400 ms after the
// last restart, and sends the active editor's sound.
class SendTimerTest : public MenuWindowTest {
 protected:
  void SetUp() override {
    MenuWindowTest::SetUp();
    LoopbackInstall(LoopbackMode::Deterministic, 3, 3);
    GlobalSettings = std::make_unique<TGLOBAL>();
    GlobalSettings->SetMidiOut(std::make_unique<MidiOutputPort>());
    auto single = std::make_unique<TSET>(nullptr);
    type = single.get();
    type->Name = "Single";
    type->SoundSize = 2;
    type->SoundsPerBank = 2;
    type->DataFormat = 1;
    type->DumpMode = 1;
    type->MidiChannel = 1;
    type->AutoSendSound = 1;
    type->SingleSoundTemplate = "F07DdF7";
    // The fake is one of the type's windows, so banks unbind it as they unbind real ones.
    EditionLayout layout;
    layout.Window = &editor;
    type->EditionWindows.Items.push_back(std::move(layout));
    BankTypes = std::make_unique<TSLIST>();
    AddBankType(std::move(single), *BankTypes);
    bank = menu->NewBankWindow();
    bank->SetBankType(type);
    SoundNode* sound = SoundAt(bank->SoundList, 0);
    sound->Data = {0x05, 0x06};
    sound->Empty = 0;
    editor.Owner = bank;
    editor.Bound = sound;
    SetActiveEditor(&editor);
    // The timer's schedule starts again on the fake clock.
    menu->Timer.SetOnTimer([m = menu] { m->TimerTimer(); });
    wire.Take();
  }

  FakeClock clock{5000};
  TimedWire wire;
  TSET* type = nullptr;
  BankWindow* bank = nullptr;
  FakeEditionWindow editor{"Edit"};
};

TEST_F(SendTimerTest, ChangesIn100msStepsSendOnce400msAfterTheLast) {
  for (int change = 0; change < 5; ++change) {
    RestartDelayedSend();
    clock.Advance(100);
  }
  EXPECT_TRUE(wire.Take().empty());
  EXPECT_TRUE(menu->Timer.Enabled());
  clock.Advance(299);  // 399 ms after the last change
  EXPECT_TRUE(wire.Take().empty());
  clock.Advance(1);
  const std::vector<TimedMessage> expected = {{0, 5800, {0xF0, 0x7D, 0x05, 0x06, 0xF7}}};
  EXPECT_EQ(wire.Take(), expected);
  EXPECT_FALSE(menu->Timer.Enabled()) << "one-shot";
  clock.Advance(2000);
  EXPECT_TRUE(wire.Take().empty());
}

TEST_F(SendTimerTest, SendingAtOnceStopsAnArmedTimer) {
  RestartDelayedSend();
  clock.Advance(100);
  SendDelayedNow();
  EXPECT_EQ(wire.Take().size(), 1u);
  EXPECT_FALSE(menu->Timer.Enabled());
  clock.Advance(1000);
  EXPECT_TRUE(wire.Take().empty());
}

TEST_F(SendTimerTest, ArmedThenTheBankClosedOrRetypedSendsNothing) {
  for (bool close : {true, false}) {
    SCOPED_TRACE(close ? "closed" : "re-typed");
    if (!close) {
      bank = menu->NewBankWindow();
      bank->SetBankType(type);
      editor.Owner = bank;
      editor.Bound = SoundAt(bank->SoundList, 0);
    }
    RestartDelayedSend();
    clock.Advance(100);
    TSET other(nullptr);
    other.Name = "Other";
    other.SoundSize = 2;
    other.SoundsPerBank = 1;
    if (close)
      ASSERT_TRUE(CloseBankWindow(bank));
    else
      bank->SetBankType(&other);
    clock.Advance(400);
    EXPECT_TRUE(wire.Take().empty());
    EXPECT_TRUE(editor.Captions.empty());
    if (!close) bank->SetBankType(nullptr);
  }
}

TEST_F(MenuWindowTest, Screenshot) {
  ShowAt(*menu, 0, 0);
  if (auto path = SaveFormScreenshot(*menu, "main_tool_bar")) std::printf("screenshot: %s\n", path->c_str());
  EXPECT_FALSE(GrabForm(*menu).isNull());
}

}  // namespace
