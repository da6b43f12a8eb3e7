// The bank window's decisions without a window: geometry and Tags, panel texts, mouse actions
// and the drop rules.
#include "app/bank/bank_rules.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/banktype/TSET.h"
#include "core/sounds/SoundNode.h"
#include "tests/core/banks/sound_samples.h"

namespace {

using soundtest::DropTypes;
using soundtest::Sound;
using soundtest::Type;

std::vector<int> Shown(const std::array<int, kSoundPanels>& tags) {
  std::vector<int> panels;
  for (int k = 0; k < kSoundPanels; ++k)
    if (tags[static_cast<std::size_t>(k)] >= 0) panels.push_back(k + 1);
  return panels;
}

TEST(BankGrid, GeometryOfTheTypesGrid) {
  struct Case {
    std::uint8_t rows, columns;
    std::int16_t sounds;
    GridGeometry expected;
  };
  const Case cases[] = {
      {2, 6, 32, {2, 6, 575, 56, true, 20}},      {4, 3, 12, {4, 3, 290, 104, false, 0}},
      {12, 6, 72, {12, 6, 575, 296, false, 0}},   {12, 6, 1024, {12, 6, 575, 296, true, 952}},
      {16, 8, 200, {12, 6, 575, 296, true, 128}},  // beyond the 72 panels: clipped
  };
  for (const Case& c : cases) EXPECT_EQ(GridFor(*Type(8, c.rows, c.columns, c.sounds)), c.expected);
}

TEST(BankGrid, TagsOfAPage) {
  const GridGeometry wide = GridFor(*Type(8, 2, 6, 32));
  const auto last = PanelTags(20, wide, 32);
  EXPECT_EQ(last[0], 20);
  EXPECT_EQ(last[11], 31);
  EXPECT_EQ(Shown(last).size(), 12u);

  const GridGeometry narrow = GridFor(*Type(8, 4, 3, 12));
  const auto tags = PanelTags(0, narrow, 12);
  EXPECT_EQ(Shown(tags), (std::vector<int>{1, 2, 3, 7, 8, 9, 13, 14, 15, 19, 20, 21}));
  EXPECT_EQ(tags[0], 0);
  EXPECT_EQ(tags[6], 3) << "hidden columns use up no sounds";
  EXPECT_EQ(tags[20], 11);

  EXPECT_EQ(Shown(PanelTags(30, wide, 32)), (std::vector<int>{1, 2})) << "paging stops at the end";
}

TEST(BankGrid, PanelPlaces) {
  EXPECT_EQ(PanelBounds(1), Rect(5, 8, 95, 28));
  EXPECT_EQ(PanelBounds(6), Rect(481, 8, 571, 28));
  EXPECT_EQ(PanelBounds(7), Rect(5, 32, 95, 52));
  EXPECT_EQ(PanelBounds(12), Rect(480, 32, 570, 52));
  EXPECT_EQ(PanelBounds(72), Rect(480, 272, 570, 292));
}

TEST(BankPanelText, NumberingAndAmpersands) {
  struct Case {
    std::uint8_t numbering;
    int index;
    const char* name;
    const char* expected;
  };
  const Case cases[] = {
      {0, 0, "Pad", "0.Pad"},    {0, 41, "Pad", "41.Pad"},  {1, 0, "Pad", "1.Pad"},
      {2, 7, "Pad", "Pad"},      {3, 0, "Pad", "A 3.Pad"},  {3, 11, "Pad", "G#3.Pad"},
      {3, 12, "Pad", "A 4.Pad"}, {6, 0, "Pad", "C 3.Pad"},  {6, 9, "Pad", "A 4.Pad"},
      {15, 0, "Pad", "A 2.Pad"}, {255, 0, "X", "A -18.X"},  {2, 0, "R&B", "R&&B"},
      {2, 0, "R&&B", "R&&B"},    {2, 0, "A&B&C", "A&&B&C"}, {1, 0, "&", "1.&&"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PanelText(c.numbering, c.index, c.name), c.expected) << int(c.numbering) << " " << c.index;
}

TEST(BankMouse, ModifierSetsOnPressAndRelease) {
  struct Case {
    TMouseButton button;
    TShiftState shift;  // as the event reports it: a held button is part of the set
    bool panel;
    GridMouseAction expected;
  };
  const Case cases[] = {
      {mbLeft, ssShift | ssLeft, true, {}},           // the press: the button is held
      {mbLeft, ssShift, true, {false, true, false}},  // its release opens the sound
      {mbLeft, ssAlt | ssLeft, true, {}},
      {mbLeft, ssAlt, true, {false, false, true}},  // the single-copy dialog
      {mbLeft, ssShift | ssCtrl, true, {}},         // compared as a whole
      {mbLeft, 0, true, {}},
      {mbRight, ssRight, true, {true, false, false}},
      {mbRight, 0, true, {true, false, false}},
      {mbRight, ssRight, false, {true, false, false}},  // the background
      {mbLeft, ssShift, false, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MouseActionFor(c.button, c.shift, c.panel), c.expected) << int(c.shift);
}

}  // namespace
