// The value controls on an edition window, driven as the user drives them: keys, clicks and drags,
// each kind's table of cases against the sound's bytes.
#include <gtest/gtest.h>

#include "app/controls/TTimerSpeedButton.h"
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
#include "edition/mixer/TCURSEUR.h"
#include "tests/edition/editor/editor_fixture.h"

namespace {

class ValueControlsTest : public EditorTest {
 protected:
  static void Type(TControl& field, const std::string& text) {
    for (char c : text) Key(field, Qt::Key_unknown, Qt::NoModifier, QString(QChar(c)));
  }
  static void RightPress(TControl& control) {
    SendMouse(control, QEvent::MouseButtonPress, {3, 3}, Qt::RightButton, Qt::RightButton);
    SendMouse(control, QEvent::MouseButtonRelease, {3, 3}, Qt::RightButton, Qt::NoButton);
  }
  std::uint8_t Byte(int k) const { return sound->Data[static_cast<std::size_t>(k)]; }
};

TEST_F(ValueControlsTest, TextFieldCharactersLieWhereTheNameEncodingPutsThem) {
  struct Case {
    std::uint8_t encoding;
    std::vector<int> bytes;
  } cases[] = {{0, {10, 11, 12}}, {1, {11, 13, 15}}, {2, {10, 12, 14}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.encoding));
    type->NameEncoding = c.encoding;
    type->NameRawChars = 1;  // the codes are the characters
    TFEditor* window = Build("  object T: TMYEDIT\n    start = 10\n    Length = 3\n  end\n");
    Open(*window);
    auto& field = Control<TMYEDIT>(*window, "T");
    field.SetText("");
    Type(field, "ABC");
    EXPECT_EQ(std::vector<int>({Byte(c.bytes[0]), Byte(c.bytes[1]), Byte(c.bytes[2])}),
              std::vector<int>({'A', 'B', 'C'}));
    window->CloseEditor();
  }
}

TEST_F(ValueControlsTest, ATextFieldShowsItsWholeTextAgainWhenOneCharacterChanges) {
  type->NameRawChars = 1;
  TFEditor* window = Build(
      "  object T: TMYEDIT\n    start = 10\n    Length = 3\n  end\n  object N: TMYNUMEDIT\n    Top = 40\n    "
      "Lsb = 11\n  end\n");
  Open(*window);
  auto& field = Control<TMYEDIT>(*window, "T");
  field.SetText("ABC");
  Control<TMYNUMEDIT>(*window, "N").SetText("90");
  EXPECT_EQ(field.Text(), "AZC");
  EXPECT_EQ(Control<TMYNUMEDIT>(*window, "N").Text(), "90");
}

TEST_F(ValueControlsTest, APseudoTextFieldKeepsTheStoredNameOfATypeWithoutNameBytes) {
  type->NameLength = 0;
  type->NameRawChars = 1;
  sound->StoredName = "OLD";
  TFEditor* window = Build("  object T: TMYEDIT\n    IsPseudo = True\n  end\n");
  Open(*window);
  auto& field = Control<TMYEDIT>(*window, "T");
  EXPECT_EQ(field.Text(), "OLD");
  bank->Modified = 0;
  field.SetText("");
  Type(field, "ABC");
  EXPECT_EQ(*sound->StoredName, "ABC" + std::string(13, ' '));
  EXPECT_EQ(bank->Modified, 1);
}

TEST_F(ValueControlsTest, ComboItemsSelectByValueAndTheUsersChoiceWritesItsValue) {
  TFEditor* window = Build(
      "  object C: TMYCOMBO\n    Lsb = 3\n    Items.Strings = ('0000Off' '0001On' 'FFFFAuto')\n  end\n");
  auto& combo = Control<TMYCOMBO>(*window, "C");
  struct Case {
    std::uint8_t byte;
    int item;
  } cases[] = {{0, 0}, {1, 1}, {2, -1}};
  Open(*window);
  for (const Case& c : cases) {
    sound->Data[3] = c.byte;
    window->FormActivate(window);
    EXPECT_EQ(combo.ItemIndex(), c.item) << int(c.byte);
  }
  sound->Data[3] = 0;
  Open(*window);
  window->FormActivate(window);
  combo.SetFocus();
  Key(combo, Qt::Key_Down);
  EXPECT_EQ(Byte(3), 1);
}

TEST_F(ValueControlsTest, TheOffsetChooserSetsBothOffsetsAndFollowsThePartOffset) {
  TFEditor* window = Build(
      "  object I: TMYCOMBOINC\n    OffsetInc = 16\n    WithIsolated = True\n    Items.Strings = ('A' 'B' "
      "'C')\n  "
      "end\n");
  auto& chooser = Control<TMYCOMBOINC>(*window, "I");
  Open(*window);
  chooser.SetFocus();
  Key(chooser, Qt::Key_Down);
  Key(chooser, Qt::Key_Down);
  EXPECT_EQ(window->PartOffset(), 32);
  EXPECT_EQ(window->GroupOffset(), 32);
  struct Case {
    std::int16_t part;
    int item;
  } cases[] = {{48, 0}, {20, 1}, {0, 0}, {-16, 0}};
  for (const Case& c : cases) {
    window->SetPartOffset(c.part);
    EXPECT_EQ(chooser.ItemIndex(), c.item) << c.part;
  }
  chooser.OffsetInc = 0;
  window->SetPartOffset(5);
  EXPECT_EQ(chooser.ItemIndex(), 0) << "no division by zero";
}

TEST_F(ValueControlsTest, NumericFieldTypingWritesEveryKeystroke) {
  TFEditor* window = Build("  object N: TMYNUMEDIT\n    Lsb = 4\n  end\n");
  Open(*window);
  auto& field = Control<TMYNUMEDIT>(*window, "N");
  EXPECT_EQ(field.Text(), "-60") << "byte 4 holds 4, shown minus 64";
  field.SetText("");
  struct Case {
    char key;
    const char* text;
    int byte;  // the displayed value plus the display offset 64
  } cases[] = {{'-', "-", 64}, {'5', "-5", 59}, {'x', "-5", 59}, {'9', "-59", 5}, {'9', "-599", 5}};
  for (const Case& c : cases) {
    Type(field, std::string(1, c.key));
    EXPECT_EQ(field.Text(), c.text);
    EXPECT_EQ(Byte(4), c.byte) << c.text << ": a lone minus writes 0, -599 is out of range";
  }
}

TEST_F(ValueControlsTest, ClicksStepANumericFieldWithinItsParameterButNotTheFocusingOne) {
  TFEditor* window = Build(
      "  object N: TMYNUMEDIT\n    Lsb = 5\n    Step = 2\n    IncOnClick = True\n  end\n"
      "  object Other: TMYNUMEDIT\n    Top = 40\n    Lsb = 6\n  end\n");
  Open(*window);
  auto& field = Control<TMYNUMEDIT>(*window, "N");
  Control<TMYNUMEDIT>(*window, "Other").SetFocus();
  RightPress(field);
  EXPECT_EQ(Byte(5), 7) << "a right press steps up without the focus";
  Click(field);
  EXPECT_EQ(Byte(5), 7) << "the click that focuses does not step";
  Click(field);
  EXPECT_EQ(Byte(5), 5);
  sound->Data[5] = 126;
  window->RefreshAll(nullptr, -1);
  RightPress(field);
  EXPECT_EQ(Byte(5), 126) << "128 passes the maximum";
}

TEST_F(ValueControlsTest, ANumberLabelIsUnderlinedWhileItsValueDiffersFromTheSavedCopy) {
  TFEditor* window = Build(
      "  object N: TMYNUMEDIT\n    Lsb = 5\n  end\n  object L: TMYNUMLB\n    Left = 60\n    Lsb = 5\n  "
      "end\n");
  Open(*window);
  auto& label = Control<TMYNUMLB>(*window, "L");
  auto& field = Control<TMYNUMEDIT>(*window, "N");
  EXPECT_EQ(label.Caption(), "5");
  struct Case {
    const char* text;
    bool underlined;
  } cases[] = {{"9", true}, {"5", false}, {"12", true}};
  for (const Case& c : cases) {
    field.SetText(c.text);
    EXPECT_EQ(label.Caption(), c.text);
    EXPECT_EQ(label.Font().Style().Contains(fsUnderline), c.underlined) << c.text;
  }
}

TEST_F(ValueControlsTest, AnOnOffButtonShowsOnForValOnOnlyAndWritesBothValues) {
  TFEditor* window = Build(
      "  object O: TMYONOFF\n    Width = 60\n    Height = 24\n    Lsb = 6\n    ValOn = 64\n"
      "    CaptionOn = 'Up'\n    CaptionOff = 'Down'\n  end\n");
  auto& button = Control<TMYONOFF>(*window, "O");
  struct Case {
    std::uint8_t byte;
    bool on;
  } cases[] = {{1, false}, {64, true}, {0, false}};
  for (const Case& c : cases) {
    sound->Data[6] = c.byte;
    Open(*window);
    window->FormActivate(window);
    EXPECT_EQ(button.IsOn(), c.on) << int(c.byte);
    EXPECT_EQ(button.Caption(), c.on ? "Up" : "Down");
  }
  Click(button);
  EXPECT_EQ(Byte(6), 64);
  Click(button);
  EXPECT_EQ(Byte(6), 0);
  button.SetValOff(64);
  EXPECT_FALSE(button.ShowIndicator());
}

TEST_F(ValueControlsTest, SpinArrowsAddAndTakeOneWithinTheParameter) {
  TFEditor* window = Build("  object S: TMYSPIN\n    Lsb = 7\n  end\n");
  auto& spin = Control<TMYSPIN>(*window, "S");
  Click(*spin.UpArrow());
  EXPECT_EQ(Byte(7), 7) << "arrows disabled before the first activation";
  Open(*window);
  struct Case {
    std::uint8_t start;
    bool up;
    std::uint8_t after;
  } cases[] = {{7, true, 8}, {7, false, 6}, {127, true, 0}, {0, false, 0}};  // the parameter's own rules
  for (const Case& c : cases) {
    sound->Data[7] = c.start;
    Click(c.up ? *spin.UpArrow() : *spin.DownArrow());
    EXPECT_EQ(Byte(7), c.after) << int(c.start) << (c.up ? " up" : " down");
  }
}

TEST_F(ValueControlsTest, AGaugeStepsOnClicksAndAScrollBarWritesItsPosition) {
  TFEditor* window = Build(
      "  object G: TMYGAUGE\n    Width = 100\n    Height = 16\n    Lsb = 6\n    MaxValue = 127\n    "
      "IncOnClick = True\n"
      "    Step = 10\n  end\n  object B: TMYSCROLL\n    Top = 40\n    Width = 120\n    Height = 16\n    Lsb "
      "= 7\n"
      "    Max = 127\n  end\n");
  Open(*window);
  auto& gauge = Control<TMYGAUGE>(*window, "G");
  auto& bar = Control<TMYSCROLL>(*window, "B");
  EXPECT_EQ(gauge.Progress(), 6);
  EXPECT_EQ(bar.Position(), 7);
  RightPress(gauge);
  EXPECT_EQ(Byte(6), 16);
  Click(gauge);
  Click(gauge);
  EXPECT_EQ(Byte(6), 0) << "the gauge keeps its progress within its range";
  bar.SetFocus();
  Key(bar, Qt::Key_Right);
  EXPECT_NE(bar.Position(), 7);
  EXPECT_EQ(Byte(7), bar.Position());
}

TEST_F(ValueControlsTest, MixerKnobsShowTheirParametersAndDragsWriteThem) {
  TFEditor* window = Build(
      "  object M: TMYMIXER\n    Width = 120\n    Height = 100\n    NumOfScroll = 3\n"
      "    Lsb0 = 12\n    Max0 = 127\n    Lsb1 = 13\n    Max1 = 127\n    Lsb2 = 14\n"
      "    Min2 = 10\n    Max2 = 9\n  end\n");
  auto& mixer = Control<TMYMIXER>(*window, "M");
  sound->Data[12] = 64;
  Open(*window);
  const FaderTravel travel = mixer.Fader(0)->Travel();
  EXPECT_EQ(mixer.Fader(0)->KnobPosition(), travel.Start - travel.Length * 64 / 128)
      << "vertical: up from the start";
  EXPECT_EQ(mixer.Fader(1)->KnobPosition(), travel.Start - travel.Length * 13 / 128);
  const std::vector<std::uint8_t> before = sound->Data;
  mixer.SetBounds(mixer.Left(), mixer.Top(), 150, 110);  // a layout pass puts the knobs at their minimum
  EXPECT_EQ(sound->Data, before) << "a layout pass writes nothing";
  EXPECT_EQ(mixer.GetCursorValue(0), 64) << "and the knobs come back from the sound";
  TCURSEUR& knob = *mixer.Fader(0)->Knob();
  SendMouse(knob, QEvent::MouseButtonPress, {5, 2}, Qt::LeftButton, Qt::LeftButton);
  SendMouse(knob, QEvent::MouseMove, {5, -8}, Qt::NoButton, Qt::LeftButton);
  SendMouse(knob, QEvent::MouseButtonRelease, {5, -8}, Qt::LeftButton, Qt::NoButton);
  EXPECT_GT(Byte(12), 64);
  EXPECT_EQ(Byte(12), mixer.GetCursorValue(0));
  EXPECT_EQ(Byte(14), 14) << "Max below Min: the fader writes nothing";
}

TEST_F(ValueControlsTest, NavigatorsGoToAnotherWindowOrAnotherSound) {
  TFEditor* first = Build("  object W: TMYNAVIGATOR\n  end\n", "First");
  TFEditor* second = Build("  object W: TMYNAVIGATOR\n  end\n", "Second");
  TFEditor* sounds = Build(
      "  object S: TMYNAVIGATOR\n    NavType = 1\n  end\n"
      "  object T: TMYEDIT\n    Top = 40\n    start = 20\n    Length = 8\n  end\n",
      "Sounds");
  SetSoundName(*sound, "PIANO");
  SoundAt(bank->SoundList, 1)->Data.clear();  // an empty slot comes before the bound sound
  SoundNode* bound = SoundAt(bank->SoundList, 2);
  bound->Data = sound->Data;
  bound->Empty = 0;
  SetSoundName(*bound, "BRASS");
  for (TFEditor* w : {first, second, sounds}) w->RefillNavigators();
  Open(*first);
  first->SetPartOffset(3);
  auto& windows = Control<TMYNAVIGATOR>(*first, "W");
  ASSERT_EQ(windows.Items().Count(), 2);
  EXPECT_EQ(windows.Items().Strings(0), "Second");
  EXPECT_EQ(windows.ItemIndex(), -1);
  windows.SetFocus();
  Key(windows, Qt::Key_Down);
  EXPECT_FALSE(first->Visible());
  EXPECT_TRUE(second->Visible());
  EXPECT_EQ(second->BoundSound(), sound);
  EXPECT_EQ(second->OwnerBank(), bank);
  EXPECT_EQ(second->PartOffset(), 0);

  Open(*sounds, bound);
  auto& list = Control<TMYNAVIGATOR>(*sounds, "S");
  ASSERT_GE(list.Items().Count(), 3);
  EXPECT_EQ(list.ItemIndex(), 2);
  auto& name = Control<TMYEDIT>(*sounds, "T");
  name.SetText("HORN");
  EXPECT_EQ(list.Items().Strings(2).substr(0, 4), "HORN");
  EXPECT_EQ(list.ItemIndex(), 2);
}

TEST_F(ValueControlsTest, ANavigatorInAnotherTypesWindowBindsItToTheChosenSoundToo) {
  // A window of another type, bound to a sound of this bank (as a go-to link leaves it).
  auto owned = EditorTestType("Other");
  TSET* other = owned.get();
  AddBankType(std::move(owned), *BankTypes);
  std::swap(type, other);
  TFEditor* foreign = Build("  object S: TMYNAVIGATOR\n    NavType = 1\n  end\n", "Foreign");
  std::swap(type, other);
  SoundNode* next = SoundAt(bank->SoundList, 1);
  next->Data = sound->Data;
  next->Empty = 0;
  Open(*foreign);
  auto& list = Control<TMYNAVIGATOR>(*foreign, "S");
  ASSERT_EQ(list.ItemIndex(), 0);
  list.SetFocus();
  Key(list, Qt::Key_Down);
  EXPECT_EQ(foreign->BoundSound(), next) << "the choice does not snap back";
  EXPECT_EQ(list.ItemIndex(), 1);
}

TEST_F(ValueControlsTest, ATextFieldLongerThanTheSoundStopsAtItsEnd) {
  type->NameRawChars = 1;
  TFEditor* window = Build("  object T: TMYEDIT\n    start = 28\n    Length = 100000000\n  end\n");
  Open(*window);
  auto& field = Control<TMYEDIT>(*window, "T");
  EXPECT_EQ(field.Text().size(), 4u) << "bytes 28..31";
  field.SetText("WXYZ");
  EXPECT_EQ(std::string(sound->Data.begin() + 28, sound->Data.end()), "WXYZ");
  EXPECT_EQ(sound->Data.size(), 32u);
}

}  // namespace
