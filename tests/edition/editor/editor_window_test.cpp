// Edition windows from their layouts: what a layout builds and what it refuses, naming new
// controls, reading and writing parameters with the offsets, activation, the actions, closing.
#include "edition/editor/TFEditor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "core/banks/bank_window.h"
#include "core/banks/bank_window_table.h"
#include "core/banktype/banktype_file.h"
#include "core/params/param_values.h"
#include "core/sounds/sound_names.h"
#include "edition/controls/TMYCOMBO.h"
#include "edition/controls/TMYCOMBOINC.h"
#include "edition/controls/TMYEDIT.h"
#include "edition/controls/TMYGAUGE.h"
#include "edition/controls/TMYMIXER.h"
#include "edition/controls/TMYNAVIGATOR.h"
#include "edition/controls/TMYNUMEDIT.h"
#include "edition/controls/TMYNUMLB.h"
#include "edition/controls/TMYONOFF.h"
#include "edition/controls/TMYSCROLL.h"
#include "edition/controls/TMYSPIN.h"
#include "edition/envelope/TMYENV.h"
#include "edition/tools/TFQuad.h"
#include "edition/tools/TFvKeyb.h"
#include "platform/classlib/controls/TPanel.h"
#include "platform/classlib/forms/screen.h"
#include "platform/classlib/graphics/cursors.h"
#include "platform/classlib/menus/TMenuItem.h"
#include "platform/classlib/menus/TPopupMenu.h"
#include "tests/edition/editor/editor_fixture.h"

namespace {

// A container of edition controls, standing in for the layouts' own: WithInc as stored.
class TestContainer : public TPanel, public EditionGroup {
 public:
  explicit TestContainer(TComponent* owner) : TPanel(owner) { SetParent(dynamic_cast<TWinControl*>(owner)); }
  std::string ClassName() const override { return "TestContainer"; }
  bool WithInc() const override { return withInc; }
  bool withInc = false;
};

// Records every refresh it is given.
class RefreshSpy : public TPanel, public EditionControl {
 public:
  explicit RefreshSpy(TComponent* owner) : TPanel(owner) { SetParent(dynamic_cast<TWinControl*>(owner)); }
  void Refresh(TObject*, std::int32_t index) override { indexes.push_back(index); }
  std::vector<std::int32_t> indexes;
};

class EditorWindowTest : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    ComponentClasses()
        .Register<TestContainer>("TestContainer", "TPanel")
        .Boolean("WithInc", &TestContainer::withInc);
  }
  // Types Text into a field as the user does (each keystroke a change).
  static void Type(TControl& field, const std::string& text) {
    for (char c : text) Key(field, Qt::Key_unknown, Qt::NoModifier, QString(QChar(c)));
  }
};

constexpr const char* kEveryKind = R"(
  object Alpha0: TMYEDIT
    Left = 8
    Top = 8
    start = 20
    Length = 8
  end
  object ComboBox0: TMYCOMBO
    Left = 8
    Top = 40
    Lsb = 3
    Items.Strings = ('0000Off' '0001On' 'FFFFAuto')
  end
  object IncComboBox0: TMYCOMBOINC
    Left = 8
    Top = 70
    OffsetInc = 16
    Items.Strings = ('A' 'B')
  end
  object Nav: TMYNAVIGATOR
    Left = 8
    Top = 100
    NavType = 1
  end
  object Numeric0: TMYNUMEDIT
    Left = 150
    Top = 8
    Lsb = 5
    Step = 2
    IncOnClick = True
  end
  object NumLabel0: TMYNUMLB
    Left = 190
    Top = 8
    Lsb = 5
  end
  object Label0: TMYLABEL2
    Left = 150
    Top = 40
    Caption = 'Level'
  end
  object Gauge0: TMYGAUGE
    Left = 150
    Top = 60
    Width = 80
    Height = 12
    Lsb = 6
    MaxValue = 127
    pValue = True
  end
  object ScrollBar0: TMYSCROLL
    Left = 150
    Top = 80
    Width = 80
    Height = 16
    Lsb = 7
    Max = 127
  end
  object OnOff0: TMYONOFF
    Left = 150
    Top = 100
    Width = 50
    Height = 20
    Lsb = 8
    ValOn = 64
    CaptionOn = 'On'
    CaptionOff = 'Off'
  end
  object Spin0: TMYSPIN
    Left = 210
    Top = 100
    Lsb = 9
  end
  object Mixer0: TMYMIXER
    Left = 240
    Top = 8
    Width = 100
    Height = 100
    NumOfScroll = 2
    Lsb0 = 12
    Max0 = 127
    Lsb1 = 13
    Max1 = 127
  end
  object Envelope0: TMYENV
    Left = 8
    Top = 130
    Nbp = 2
    xLsb1 = 14
    yLsb1 = 15
  end
)";

TEST_F(EditorWindowTest, ALayoutWithEveryKindBuildsItsControlsWithStoredValuesBeforeDefaults) {
  TFEditor* window = Build(kEveryKind);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(warnings.empty()) << warnings.front();
  EXPECT_EQ(window->BankType, type);
  EXPECT_FALSE(window->Visible());
  EXPECT_EQ(window->Owner(), Application);
  EXPECT_EQ(window->Left(), (Screen().Width() - window->Width()) / 2) << "centred";
  EXPECT_EQ(window->Caption(), "Tone");
  EXPECT_EQ(window->ControlCount(), 13);

  auto& numeric = Control<TMYNUMEDIT>(*window, "Numeric0");
  EXPECT_EQ(numeric.Left(), 150) << "stored";
  EXPECT_EQ(numeric.Step, 2);
  EXPECT_EQ(numeric.Max, 127) << "constructor's";
  EXPECT_EQ(numeric.Width(), 33);
  EXPECT_TRUE(numeric.WithSign);
  EXPECT_EQ(numeric.OnMouseDown.MethodName(), "Feditormousedown");
  EXPECT_FALSE(numeric.OnChange) << "nothing written before the first activation";

  auto& combo = Control<TMYCOMBO>(*window, "ComboBox0");
  EXPECT_EQ(combo.Items().Strings(2), "Auto");
  EXPECT_EQ(combo.ItemValues(), (std::vector<std::int32_t>{0, 1, -1}));
  EXPECT_EQ(Control<TMYONOFF>(*window, "OnOff0").ValOff(), 0);
  EXPECT_TRUE(Control<TMYONOFF>(*window, "OnOff0").ShowIndicator());
  EXPECT_EQ(Control<TMYSPIN>(*window, "Spin0").Width(), 20);
  EXPECT_FALSE(Control<TMYSPIN>(*window, "Spin0").UpArrow()->Enabled());
  auto& mixer = Control<TMYMIXER>(*window, "Mixer0");
  EXPECT_EQ(mixer.FaderCount(), 2);
  EXPECT_FALSE(mixer.WithMaster());
  EXPECT_EQ(mixer.GetLsb(2), -1);
  EXPECT_EQ(Control<TMYGAUGE>(*window, "Gauge0").ShowText(), true);
  EXPECT_EQ(Control<TMYENV>(*window, "Envelope0").Nbp(), 2);
}

TEST_F(EditorWindowTest, EveryShippedLayoutBuildsItsWindowWithoutAWarning) {
  const char* bin = std::getenv("PW_BIN_DIR");
  ASSERT_NE(bin, nullptr);
  TSLIST shipped;
  const BankTypeLoadReport report = LoadBankTypes(std::string(bin) + "/PWUSER.INI", shipped);
  EXPECT_TRUE(report.Messages.empty()) << report.Messages.front();
  int windows = 0;
  for (int i = 0; i < shipped.Count(); ++i)
    windows += static_cast<int>(shipped.Objects(i)->EditionWindows.BuiltWindows().size());
  EXPECT_GT(windows, 0);
}

TEST_F(EditorWindowTest, EveryControlTakesTheWindowsMouseHandlersAndMovesWithoutAButtonReachThem) {
  TFEditor* window = Build(kEveryKind);
  Open(*window);
  for (int i = 0; i < window->ControlCount(); ++i) {
    TControl& control = *window->Controls(i);
    if (control.ClassName() == "TMYNAVIGATOR") continue;  // the class library's combo box only
    SCOPED_TRACE(control.Name());
    EXPECT_EQ(control.OnMouseDown.MethodName(), "Feditormousedown");
    EXPECT_EQ(control.OnMouseMove.MethodName(), "feditormousemove");
    EXPECT_EQ(control.OnMouseUp.MethodName(), "feditormouseup");
    EXPECT_EQ(control.OnDblClick.MethodName(), "FEditorDblClick");
    EXPECT_EQ(control.Hint(), control.Name()) << "named by the window, first of its kind";
    EXPECT_EQ(control.Parent(), window);
    Screen().SetCursor(crHourGlass);
    SendMouse(control, QEvent::MouseMove, {2, 2}, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(Screen().Cursor(), crDefault);
  }
  Screen().SetCursor(crHourGlass);
  SendMouse(*window, QEvent::MouseMove, {300, 190}, Qt::NoButton, Qt::NoButton);
  EXPECT_EQ(Screen().Cursor(), crDefault) << "the window's own surface too";
}

TEST_F(EditorWindowTest, UnknownPropertiesAndMethodsAreSkippedWithAWarning) {
  TFEditor* window = Build(R"(
  object Numeric0: TMYNUMEDIT
    Lsb = 4
    Colour = 3
    OnClick = NoSuchMethod
  end
)");
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(warnings.size(), 2u);
  EXPECT_NE(warnings[0].find("Colour"), std::string::npos) << warnings[0];
  EXPECT_NE(warnings[1].find("NoSuchMethod"), std::string::npos) << warnings[1];
  EXPECT_EQ(Control<TMYNUMEDIT>(*window, "Numeric0").Lsb, 4);
}

TEST_F(EditorWindowTest, ARefusedLayoutIsNamedAndTheOtherWindowsAreKept) {
  struct Case {
    const char* what;
    const char* controls;
    const char* message;  // a piece of the report's line
  } cases[] = {
      {"unregistered class", "  object X: TMYBOGUS\n  end\n", "TMYBOGUS"},
      {"nested window", "  object Inner: TFEditor\n  end\n", "nested"},
      {"non-hex item", "  object C: TMYCOMBO\n    Items.Strings = ('0001On' 'XYOff')\n  end\n", "XYOff"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    type->EditionWindows.Items.clear();
    for (const char* caption : {"First", "Bad", "Last"}) {
      EditionLayout layout;
      const std::string controls = std::string(caption) == "Bad" ? c.controls : "";
      layout.Layout = ParseComponentText(std::string("object W: TFEditor\n  Caption = '") + caption + "'\n" +
                                         controls + "end\n");
      layout.Caption = caption;
      type->EditionWindows.Items.push_back(std::move(layout));
    }
    const int before = Application->ComponentCount();
    const std::vector<std::string> report = BuildEditionWindows(*type);
    ASSERT_EQ(report.size(), 1u);
    EXPECT_NE(report[0].find("'Bad'"), std::string::npos) << report[0];
    EXPECT_NE(report[0].find(c.message), std::string::npos) << report[0];
    EXPECT_NE(report[0].find("offset"), std::string::npos) << report[0];
    ASSERT_EQ(type->EditionWindows.Count(), 2);
    EXPECT_EQ(type->EditionWindows.Strings(1), "Last");
    EXPECT_EQ(type->EditionWindows.BuiltWindows().size(), 2u);
    EXPECT_EQ(Application->ComponentCount(), before + 2) << "the refused window is gone";
  }
}

TEST_F(EditorWindowTest, NewNameSkipsNamesOnTheWindowAndOneLevelIntoContainers) {
  TFEditor* window = Build(R"(
  object Numeric0: TMYNUMEDIT
  end
  object Numeric2: TMYNUMEDIT
  end
  object numeric1: TMYNUMEDIT
  end
  object Box: TestContainer
    object Label0: TMYLABEL2
    end
    object Inner: TestContainer
      object Gauge0: TMYGAUGE
      end
    end
  end
)");
  EXPECT_EQ(window->NewName("Numeric"), "Numeric1") << "case matters";
  EXPECT_EQ(window->NewName("Label"), "Label1") << "in a container";
  EXPECT_EQ(window->NewName("Gauge"), "Gauge0") << "two levels down does not count";
  EXPECT_TRUE(window->NameExists("Box"));
  EXPECT_FALSE(window->NameExists("box"));
}

constexpr const char* kOffsets = R"(
  object A: TMYNUMEDIT
    Lsb = 5
  end
  object B: TMYNUMEDIT
    Top = 30
    Lsb = 5
  end
  object D: TMYNUMEDIT
    Top = 60
    Lsb = 21
  end
  object Plain: TestContainer
    Left = 100
    object C: TMYNUMEDIT
      Lsb = 21
    end
  end
  object Shifted: TestContainer
    Left = 200
    WithInc = True
    object E: TMYNUMEDIT
      Lsb = 1
    end
  end
)";

TEST_F(EditorWindowTest, ThePartOffsetMovesWindowControlsAndTheGroupOffsetContainerOnes) {
  TFEditor* window = Build(kOffsets);
  Open(*window);
  EXPECT_TRUE(window->Isolated) << "no offset chooser: isolated after every activation";
  window->SetPartOffset(16);
  window->SetGroupOffset(20);
  auto& a = Control<TMYNUMEDIT>(*window, "A");
  EXPECT_EQ(a.Text(), "21") << "byte 21 holds 21";
  EXPECT_EQ(Control<TMYNUMEDIT>(*window, "E").Text(), "21") << "1 + the group offset 20";
  EXPECT_EQ(Control<TMYNUMEDIT>(*window, "C").Text(), "21") << "no WithInc: no offset";

  sound->Data[21] = 0;
  Control<TMYNUMEDIT>(*window, "D").SetText("7");
  Control<TMYNUMEDIT>(*window, "C").SetText("7");
  a.SetText("");
  Type(a, "99");
  EXPECT_EQ(sound->Data[21], 99);
  EXPECT_EQ(sound->Data[5], 5);
  EXPECT_EQ(Control<TMYNUMEDIT>(*window, "B").Text(), "99") << "Lsb 5 on the window depends on byte 21";
  EXPECT_EQ(Control<TMYNUMEDIT>(*window, "C").Text(), "99") << "Lsb 21 in a plain container too";
  EXPECT_EQ(Control<TMYNUMEDIT>(*window, "D").Text(), "7") << "Lsb 21 on the window does not";
  EXPECT_EQ(Control<TMYNUMEDIT>(*window, "E").Text(), "99") << "1 + 20 in the shifted container";

  window->Isolated = false;
  EXPECT_EQ(window->GetParam(window, 5), 5) << "not isolated: no part offset";
}

TEST_F(EditorWindowTest, AVirtualParameterRefreshesEachOfItsBytesInOrder) {
  TFEditor* window = Build(R"(
  object V: TMYNUMEDIT
    Lsb = 32
  end
  object High: TMYNUMEDIT
    Top = 30
    Lsb = 10
  end
  object Low: TMYNUMEDIT
    Top = 60
    Lsb = 11
  end
)");
  auto* spy = CreateComponent<RefreshSpy>(*window);
  Open(*window);
  EXPECT_EQ(Control<TMYNUMEDIT>(*window, "V").Text(), std::to_string(10 * 128 + 11));
  spy->indexes.clear();
  window->SetParam(&Control<TMYNUMEDIT>(*window, "V"), window, 32, 300);
  EXPECT_EQ(spy->indexes, (std::vector<std::int32_t>{10, 11}));
  EXPECT_EQ(Control<TMYNUMEDIT>(*window, "High").Text(), "2");
  EXPECT_EQ(Control<TMYNUMEDIT>(*window, "Low").Text(), "44");
  spy->indexes.clear();
  Control<TMYNUMEDIT>(*window, "Low").SetText("45");
  EXPECT_EQ(spy->indexes, (std::vector<std::int32_t>{11}));
  EXPECT_EQ(Control<TMYNUMEDIT>(*window, "V").Text(), "301") << "the virtual parameter shows byte 11";
}

TEST_F(EditorWindowTest, OffsetsAndIndexesOutsideTheSoundAreHarmless) {
  TFEditor* window =
      Build("  object A: TMYNUMEDIT\n    Lsb = 5\n  end\n  object M: TMYNUMEDIT\n    Lsb = 40\n  end\n");
  auto* spy = CreateComponent<RefreshSpy>(*window);
  Open(*window);
  const std::vector<std::uint8_t> before = sound->Data;
  window->SetPartOffset(-20);
  spy->indexes.clear();
  window->SetParam(nullptr, window, 5, 9);  // byte -15
  window->SetPartOffset(30);
  window->SetParam(nullptr, window, 5, 9);  // byte 35
  window->SetPartOffset(0);
  EXPECT_EQ(window->GetParam(window, 40), 0) << "a virtual index the type lacks reads 0";
  EXPECT_FALSE(window->DependsOn(window, 10, 40));
  spy->indexes.clear();
  window->SetParam(nullptr, window, 40, 3);
  window->SetParam(nullptr, window, -1, 3);
  window->SetParam(nullptr, window, 5, -5);  // below the range
  EXPECT_EQ(sound->Data, before);
  EXPECT_TRUE(spy->indexes.empty());
  EXPECT_EQ(bank->Modified, 0);
}

TEST_F(EditorWindowTest, ActivationGivesAnEmptySoundInitialDataAndPointsThePopupHere) {
  TFEditor* window = Build("  object A: TMYNUMEDIT\n    Lsb = 5\n  end\n");
  SoundNode* empty = SoundAt(bank->SoundList, 1);
  empty->Data.clear();
  empty->Empty = 1;
  Open(*window, empty);
  ASSERT_EQ(empty->Data.size(), 32u);
  EXPECT_EQ(std::count(empty->Data.begin(), empty->Data.begin() + 20, 0), 20)
      << "zero-filled before the name";
  EXPECT_EQ(GetSoundName(*empty).substr(0, 7), "INITIAL");
  EXPECT_EQ(empty->Empty, 0);
  EXPECT_EQ(bank->Modified, 1);
  EXPECT_EQ(ActiveEditor(), window);
  EXPECT_EQ(window->PopupMenu(), menu->ExecPopupMenu2);
  EXPECT_EQ(menu->Save2->OnClick.MethodName(), "SaveSound");
  EXPECT_TRUE(Control<TMYNUMEDIT>(*window, "A").OnChange);
}

TEST_F(EditorWindowTest, RestoreBringsBackTheDataOfTheBindingOrOfTheLastSave) {
  TFEditor* window = Build("  object A: TMYNUMEDIT\n    Lsb = 5\n  end\n");
  Open(*window);
  auto& a = Control<TMYNUMEDIT>(*window, "A");
  a.SetText("50");
  menu->Restore2->Click();
  EXPECT_EQ(sound->Data[5], 5);
  EXPECT_EQ(a.Text(), "5");
  a.SetText("60");
  menu->Save2->Click();
  a.SetText("70");
  menu->Restore2->Click();
  EXPECT_EQ(sound->Data[5], 60);
  EXPECT_EQ(a.Text(), "60");
}

TEST_F(EditorWindowTest, AnEditAfterASaveMarksTheBankSoClosingItAsks) {
  TFEditor* window = Build("  object A: TMYNUMEDIT\n    Lsb = 5\n  end\n");
  Open(*window);
  bank->Modified = 0;  // as a save leaves it
  Type(Control<TMYNUMEDIT>(*window, "A"), "7");
  EXPECT_EQ(bank->Modified, 1);
  confirm->Answer = ConfirmDialog::kReturnResult;  // keep the bank
  EXPECT_FALSE(CloseBankWindow(bank));
  EXPECT_EQ(confirm->Requests.size(), 1u);
}

TEST_F(EditorWindowTest, RandomizeDrawsEveryByteWithinItsRangeAndANewName) {
  TFEditor* window = Build("  object A: TMYNUMEDIT\n    Lsb = 5\n  end\n");
  Open(*window);
  const std::string name = GetSoundName(*sound);
  menu->Randomize2->Click();
  for (int k = 0; k < 32; ++k)
    EXPECT_LE(sound->Data[static_cast<std::size_t>(k)], GetParamMax(k, *type)) << k;
  EXPECT_NE(GetSoundName(*sound), name);
  EXPECT_EQ(Control<TMYNUMEDIT>(*window, "A").Text(), std::to_string(sound->Data[5]));
  EXPECT_EQ(bank->Modified, 1);
}

TEST_F(EditorWindowTest, ClosingHidesTheWindowKeepingItsSoundAndRedrawsTheBank) {
  TFEditor* window = Build("  object A: TMYNUMEDIT\n    Lsb = 5\n  end\n");
  Open(*window);
  bank->Modified = 0;
  bank->FirstShown = 3;
  menu->Exit3->Click();
  EXPECT_FALSE(window->Visible());
  EXPECT_EQ(window->BoundSound(), sound);
  EXPECT_EQ(bank->FirstShown, 3);
  ASSERT_TRUE(CloseBankWindow(bank));
  EXPECT_EQ(window->BoundSound(), nullptr) << "no window outlives its sound";
  EXPECT_EQ(window->OwnerBank(), nullptr);
}

TEST_F(EditorWindowTest, TheMixtureAndTheKeyboardShowBesideTheActiveWindow) {
  TFEditor* window = Build("  object A: TMYNUMEDIT\n    Lsb = 5\n  end\n");
  auto* mixture = CreateForm<TFQuad>();
  auto* keyboard = CreateForm<TFvKeyb>();
  Open(*window);
  menu->Quadraticmixture2->Click();
  EXPECT_TRUE(mixture->Visible());
  EXPECT_EQ(mixture->Editor.Get(), window);
  type->OutputDevice = 2;
  menu->Virtualkeyboard2->Click();
  EXPECT_TRUE(keyboard->Visible());
  EXPECT_EQ(OutputOf(*GlobalSettings)->DeviceID(), 0) << "the device is put back after showing";
}

TEST_F(EditorWindowTest, AuditionSendsANoteAndAllNotesOffOnTheTypesChannel) {
  TFEditor* window = Build("  object A: TMYNUMEDIT\n    Lsb = 5\n  end\n");
  Open(*window);
  clock.Advance(400);
  wire.Take();
  menu->StartStopsequence2->Click();
  EXPECT_EQ(window->Tag, 1);
  menu->StartStopsequence2->Click();
  EXPECT_EQ(window->Tag, 0);
  std::vector<std::vector<std::uint8_t>> shorts;
  for (const TimedMessage& m : wire.Take())
    if (m.Bytes.size() == 3) shorts.push_back(m.Bytes);
  const std::vector<std::vector<std::uint8_t>> expected = {{0xB1, 123, 0}, {0x91, 69, 127}, {0xB1, 123, 0}};
  EXPECT_EQ(shorts, expected);
}

TEST_F(EditorWindowTest, InSequenceModeAnEmptySequenceSendsOnlyAllNotesOffAndDeactivationStopsIt) {
  TFEditor* window = Build("  object A: TMYNUMEDIT\n    Lsb = 5\n  end\n");
  Open(*window);
  clock.Advance(400);
  wire.Take();
  GlobalSettings->UseSequence = 1;
  menu->StartStopsequence2->Click();
  EXPECT_EQ(window->Tag, 1);
  window->FormDeactivate(window);
  EXPECT_EQ(window->Tag, 0);
  std::vector<std::vector<std::uint8_t>> shorts;
  for (const TimedMessage& m : wire.Take())
    if (m.Bytes.size() == 3) shorts.push_back(m.Bytes);
  const std::vector<std::vector<std::uint8_t>> expected = {{0xB1, 123, 0}, {0xB1, 123, 0}};
  EXPECT_EQ(shorts, expected);
}

}  // namespace

namespace {
// A bank that counts its Direct sends.
class CountingBank : public PlainBankWindow {
 public:
  void DirectSendClick() override { ++Sends; }
  int Sends = 0;
};
}  // namespace

TEST_F(EditorWindowTest, SendWholeBankIsTheOpenOwnerBanksDirectSend) {
  TFEditor* window = Build("  object A: TMYNUMEDIT\n    Lsb = 5\n  end\n");
  CountingBank owner;
  owner.SetBankType(type);
  BankWindowTable[2] = &owner;
  window->SetOwnerBank(&owner);
  window->BindSound(SoundAt(owner.SoundList, 0));
  ShowAt(*window, 0, 0);
  Activate(*window);
  menu->Sendwholebank2->Click();
  EXPECT_EQ(owner.Sends, 1);
  BankWindowTable[2] = nullptr;  // the bank has closed: nothing reaches it any more
  menu->Sendwholebank2->Click();
  EXPECT_EQ(owner.Sends, 1);
  window->BindSound(nullptr);
  window->SetOwnerBank(nullptr);
}
