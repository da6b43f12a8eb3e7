// Action buttons, go-to links and MIDI buttons on real edition windows: what each kind runs, the
// glyphs, where links lead and what a bad one leaves, and the bytes a MIDI button puts on the wire.
#include "edition/controls/TMYBUTTON.h"

#include <gtest/gtest.h>

#include "edition/controls/TMYGROUP.h"
#include "edition/controls/TMYMIDIBTN.h"
#include "edition/controls/TMYNUMEDIT.h"
#include "platform/classlib/base/exceptions.h"
#include "platform/classlib/graphics/resources.h"
#include "platform/mmsystem/loopback.h"
#include "tests/edition/controls/edition_window_fixture.h"

namespace {

using ButtonsTest = EditionControlsTest;

// A button of Kind with the given caption, as a layout stores it.
std::string ButtonText(const std::string& name, int kind, const std::string& caption, int top = 8) {
  return "  object " + name + ": TMYBUTTON\n    Top = " + std::to_string(top) + "\n    Caption = " + caption +
         "\n    Kind = " + std::to_string(kind) + "\n  end\n";
}

TEST_F(ButtonsTest, EachKindRunsItsActionOnItsOwnWindow) {
  std::string controls;
  for (int kind = 0; kind <= 9; ++kind) controls += ButtonText("K" + std::to_string(kind), kind, "'Nowhere'");
  TFEditor* window = Build(controls, "Main");
  Open(*window);
  TFEditor* other = Build("", "Other");
  Open(*other);  // the popup menu now acts on the other window; the buttons still act on theirs
  auto recording = std::make_unique<RecordingWindowActions>();
  RecordingWindowActions& actions = *recording;
  auto previous = SetEditionWindowActions(std::move(recording));
  const std::optional<EditionAction> expected[] = {
      EditionAction::SaveSound,
      EditionAction::RestoreSound,
      EditionAction::StartStopAudition,
      EditionAction::SendWholeBank,
      EditionAction::RandomizeSound,
      EditionAction::QuadraticMixture,
      EditionAction::CloseWindow,
      EditionAction::ShowVirtualKeyboard,
      std::nullopt,  // a go-to button whose link finds no window
      std::nullopt,  // no kind
  };
  for (int kind = 0; kind <= 9; ++kind) {
    SCOPED_TRACE(kind);
    actions.runs.clear();
    Click(Control<TMYBUTTON>(*window, "K" + std::to_string(kind)));
    if (expected[kind])
      EXPECT_EQ(actions.runs, (std::vector<RecordingWindowActions::Run>{{window, *expected[kind]}}));
    else
      EXPECT_TRUE(actions.runs.empty());
    EXPECT_TRUE(window->Visible());
  }
  auto& last = Control<TMYBUTTON>(*window, "K9");
  last.SetGroupIndex(1);
  last.SetDown(true);
  last.DoAction(&last);
  EXPECT_FALSE(last.Down()) << "every click releases the button";
  SetEditionWindowActions(std::move(previous));
}

TEST_F(ButtonsTest, SaveRestoreAndExitButtonsActOnTheWindowEvenFromAContainer) {
  TFEditor* window = Build(ButtonText("Save", 0, "'Save'") + ButtonText("Audition", 2, "'Play'", 150) + R"(
  object Box: TMYGROUP
    Top = 40
    Height = 80
    object Restore: TMYBUTTON
      Top = 16
      Kind = 1
    end
    object Inner: TMYGROUP
      Top = 40
      object Leave: TMYBUTTON
        Kind = 6
      end
    end
  end
  object A: TMYNUMEDIT
    Left = 200
    Lsb = 5
  end
)",
                           "Main");
  Open(*window);
  auto& a = Control<TMYNUMEDIT>(*window, "A");
  a.SetText("50");
  Click(Control<TMYBUTTON>(*window, "Save"));
  a.SetText("60");
  Click(Control<TMYBUTTON>(*window, "Restore"));
  EXPECT_EQ(sound->Data[5], 50);
  EXPECT_EQ(a.Text(), "50");
  Click(Control<TMYBUTTON>(*window, "Audition"));
  EXPECT_EQ(window->Tag, 1) << "playing";
  Click(Control<TMYBUTTON>(*window, "Leave"));
  EXPECT_FALSE(window->Visible()) << "two containers deep, the button still closes its window";
}

TEST_F(ButtonsTest, TheGlyphIsTheKindsPictureOfTheMainWindow) {
  TFEditor* window = Build("", "Main");
  auto* button = CreateComponent<TMYBUTTON>(*window);
  EXPECT_EQ(button->Width(), 3 * button->Height());
  EXPECT_EQ(button->Name(), "Button0");
  EXPECT_TRUE(button->Glyph().Empty()) << "no picture until WithBitmap";
  const int samples[] = {0, 1, 2, 3, 7, 5, 4, 6, 8};
  button->SetWithBitmap(true);
  for (int kind = 0; kind <= 8; ++kind) {
    SCOPED_TRACE(kind);
    button->SetKind(static_cast<std::uint8_t>(kind));
    const auto resource = LoadBitmapResource("Image_Sample" + std::to_string(samples[kind]));
    EXPECT_EQ(button->Glyph().Image(), resource->Image());
  }
  button->SetKind(9);
  EXPECT_EQ(button->Glyph().Image(), LoadBitmapResource("Image_Sample8")->Image()) << "kind 9 keeps it";
  button->SetWithBitmap(false);
  EXPECT_TRUE(button->Glyph().Empty());
  button->SetKind(2);
  EXPECT_TRUE(button->Glyph().Empty()) << "no glyph without WithBitmap, whatever the kind";
}

TEST_F(ButtonsTest, TheGlyphsPixelsShowOnTheButton) {
  TFEditor* window = Build("  object Go: TMYBUTTON\n    Kind = 4\n    WithBitmap = True\n  end\n", "Main");
  Open(*window);
  auto& button = Control<TMYBUTTON>(*window, "Go");
  const QImage shown = button.Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QImage glyph = LoadBitmapResource("Image_Sample7")->Image();
  const QRgb transparent = glyph.pixel(0, glyph.height() - 1);
  bool found = false;
  for (int x = 0; x + glyph.width() <= shown.width() && !found; ++x)
    for (int y = 0; y + glyph.height() <= shown.height() && !found; ++y) {
      bool same = true;
      for (int gx = 0; gx < glyph.width() && same; ++gx)
        for (int gy = 0; gy < glyph.height() && same; ++gy)
          if (glyph.pixel(gx, gy) != transparent) same = shown.pixel(x + gx, y + gy) == glyph.pixel(gx, gy);
      found = same;
    }
  EXPECT_TRUE(found) << "the Randomize picture is drawn on the button";
}

// Links.

const std::string kMark = "#164";  // the byte 0xA4 in a layout's text

TEST_F(ButtonsTest, ALinkIntoAnotherTypeBindsTheSoundThereWithItsOwnDefinitions) {
  TFEditor* pads = BuildIn(DrumType(), "  object D: TMYNUMEDIT\n    Lsb = 18\n  end\n", "Pads");
  TFEditor* window = Build(ButtonText("Go", 8, "'To pads|Pads|Drum'" + kMark + "'32770'"), "Main");
  auto& go = Control<TMYBUTTON>(*window, "Go");
  EXPECT_EQ(go.Caption(), "To pads");
  EXPECT_EQ(go.LinkText,
            "To pads|Pads|Drum\xA4"
            "32770");
  EXPECT_EQ(go.LinkPartOffset(), 2);
  EXPECT_EQ(go.LinkGroupOffset(), 1);
  Open(*window);
  EXPECT_EQ(go.FindLinkedEdition(), pads);
  Click(go);
  EXPECT_FALSE(window->Visible());
  EXPECT_TRUE(pads->Visible());
  EXPECT_EQ(pads->BoundSound(), sound);
  EXPECT_EQ(pads->OwnerBank(), bank);
  EXPECT_EQ(ActiveEditor(), pads);
  EXPECT_EQ(pads->PartOffset(), 2);
  EXPECT_EQ(pads->GroupOffset(), 1);
  Activate(*pads);
  // Byte 20 of a 32-byte sound, though the window's own type has 16 bytes.
  EXPECT_EQ(Control<TMYNUMEDIT>(*pads, "D").Text(), "20");
}

TEST_F(ButtonsTest, ALinkToItsOwnWindowShowsItAgainWithTheLinksOffsets) {
  TFEditor* window =
      Build(ButtonText("Self", 8, "'Main'") + ButtonText("Again", 8, "'Again|Main|'" + kMark + "'5'", 40) +
                ButtonText("Unknown", 8, "'Again|Main|NoSuchType'" + kMark + "'1'", 70),
            "Main");
  auto& self = Control<TMYBUTTON>(*window, "Self");
  EXPECT_EQ(self.LinkText, "Main|Main|\xA4") << "a caption without bar links to its own name";
  EXPECT_EQ(self.Caption(), "Main");
  Open(*window);
  window->SetPartOffset(3);
  Click(self);
  EXPECT_TRUE(window->Visible());
  EXPECT_EQ(window->PartOffset(), 0);
  Click(Control<TMYBUTTON>(*window, "Again"));
  EXPECT_TRUE(window->Visible());
  EXPECT_EQ(window->PartOffset(), 5);
  EXPECT_EQ(window->BoundSound(), sound);
  Click(Control<TMYBUTTON>(*window, "Unknown"));
  EXPECT_EQ(window->PartOffset(), 1) << "an unknown type falls back to the sound's own";
}

TEST_F(ButtonsTest, LinksAreCompletedOnTheWindowAndOneContainerDeep) {
  TFEditor* window = Build(R"(
  object Near: TMYGROUP
    object InNear: TMYBUTTON
      Caption = 'Main'
      Kind = 8
    end
    object Inner: TMYGROUP
      object InInner: TMYBUTTON
        Caption = 'Main'
        Kind = 8
      end
    end
  end
)",
                           "Main");
  auto& near = Control<TMYBUTTON>(*window, "InNear");
  EXPECT_EQ(near.LinkText, "Main|Main|\xA4");
  EXPECT_EQ(Control<TMYBUTTON>(*window, "InInner").LinkText, "") << "two containers down: not completed";
  near.CompleteLink();
  EXPECT_EQ(near.LinkText, "Main|Main|\xA4") << "completed once only";
}

TEST_F(ButtonsTest, ABadLinkLeavesTheWindowShownAndUntouched) {
  TFEditor* other = Build("", "Other");
  struct Case {
    const char* what;
    std::string caption;
    bool rangeError;
  } cases[] = {
      {"unknown caption", "'Go|Nowhere|'", false},
      {"bar first", "'|Other|'", false},
      {"mark first", kMark + "'|Other|'", false},
      {"wrong letter case", "'Go|other|'", false},
      {"group offset beyond 16 bits", "'Far|Other|'" + kMark + "'2147483647'", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TFEditor* window = Build(ButtonText("Go", 8, c.caption), "Main");
    Open(*window);
    window->SetPartOffset(4);
    auto& go = Control<TMYBUTTON>(*window, "Go");
    if (c.rangeError)
      EXPECT_THROW(go.DoAction(&go), ERangeError);
    else
      EXPECT_NO_THROW(go.DoAction(&go));
    EXPECT_TRUE(window->Visible());
    EXPECT_EQ(window->PartOffset(), 4);
    EXPECT_EQ(ActiveEditor(), window);
    EXPECT_FALSE(other->Visible());
    EXPECT_EQ(other->BoundSound(), nullptr);
    window->CloseEditor();
  }
}

TEST_F(ButtonsTest, CopyTakesCaptionKindBitmapAndMessage) {
  TFEditor* window = Build("", "Main");
  auto* from = CreateComponent<TMYMIDIBTN>(*window);
  from->SetCaption("Off");
  from->SetKind(5);
  from->SetWithBitmap(true);
  from->MIDImsg = "Bc7B00";
  auto* to = CreateComponent<TMYMIDIBTN>(*window);
  to->CopyFrom(*from);
  EXPECT_EQ(to->Caption(), "Off");
  EXPECT_EQ(to->Kind(), 5);
  EXPECT_TRUE(to->WithBitmap());
  EXPECT_EQ(to->MIDImsg, "Bc7B00");
  auto* plain = CreateComponent<TMYBUTTON>(*window);
  plain->CopyFrom(*from);
  EXPECT_EQ(plain->Kind(), 5);
}

// MIDI buttons.

TEST_F(ButtonsTest, AMidiButtonSendsItsBytesAsOneLongMessage) {
  TFEditor* window = Build("  object M: TMYMIDIBTN\n  end\n", "Main");
  Open(*window);
  auto& button = Control<TMYMIDIBTN>(*window, "M");
  EXPECT_EQ(button.Kind(), 3);
  EXPECT_EQ(button.OnClick.MethodName(), "SendMessage");
  struct Case {
    const char* message;
    std::uint8_t channel;
    std::int16_t device;  // the type's own, -1 for the global one (0)
    std::vector<std::vector<std::uint8_t>> wire;
  } cases[] = {
      {"Bc7B00", 3, -1, {{0xB2, 0x7B, 0x00}}},
      {"Bc7B001", 3, -1, {{0xB2, 0x7B, 0x00}}},                 // an odd last digit is ignored
      {"F07D01F7", 3, -1, {{0xF0, 0x7D, 0x01, 0xF7}}},          // any bytes
      {"F07Dc01F7", 17, -1, {{0xF0, 0x7D, 0x11, 0x01, 0xF7}}},  // channel 17 takes two digits
      {"F07Dc01F7", 2, -1, {}},                // one digit shifts the pairs: F0 7D 10 1F, no end
      {"Bc7B00", 3, 1, {{0xB2, 0x7B, 0x00}}},  // the type's own device
      {"", 3, -1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    type->MidiChannel = c.channel;
    type->OutputDevice = c.device;
    button.MIDImsg = c.message;
    button.SendMessage(&button);
    DeliverAll();
    const unsigned device = c.device < 0 ? 0u : static_cast<unsigned>(c.device);
    EXPECT_EQ(LoopbackTakeWire(device), c.wire);
  }
}

TEST_F(ButtonsTest, AMidiButtonWithABadPairOrNoPortSendsNothing) {
  TFEditor* window = Build("  object M: TMYMIDIBTN\n    MIDImsg = 'BcxB00'\n  end\n", "Main");
  Open(*window);
  auto& button = Control<TMYMIDIBTN>(*window, "M");
  EXPECT_THROW(button.SendMessage(&button), EConvertError) << "another placeholder is no digit";
  DeliverAll();
  EXPECT_TRUE(LoopbackTakeWire(0).empty());
  button.MIDImsg = "Bc7B00";
  GlobalSettings->SetMidiOut(nullptr);
  EXPECT_NO_THROW(button.SendMessage(&button));
  DeliverAll();
  EXPECT_TRUE(LoopbackTakeWire(0).empty());
}

TEST_F(ButtonsTest, AMidiButtonOfTheGoToKindCutsItsCaptionButStillOnlySends) {
  TFEditor* window = Build(R"(
  object M: TMYMIDIBTN
    Caption = 'Off|Other|'
    Kind = 8
    MIDImsg = 'Bc7B00'
  end
)",
                           "Main");
  TFEditor* other = Build("", "Other");
  Open(*window);
  auto& button = Control<TMYMIDIBTN>(*window, "M");
  EXPECT_EQ(button.Caption(), "Off");
  Click(button);
  DeliverAll();
  EXPECT_EQ(LoopbackTakeWire(0), (std::vector<std::vector<std::uint8_t>>{{0xB1, 0x7B, 0x00}}));
  EXPECT_TRUE(window->Visible());
  EXPECT_FALSE(other->Visible());
}

}  // namespace
