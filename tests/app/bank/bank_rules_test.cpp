// The bank window's decisions without a window: geometry and Tags, panel texts, mouse actions,
// the drop rules, and copy, swap and append over banks, libraries, empty slots and mixed sizes.
#include "app/bank/bank_rules.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/banktype/TSET.h"
#include "core/sounds/SoundNode.h"

namespace {

std::unique_ptr<TSET> Type(std::int16_t soundSize, std::uint8_t rows, std::uint8_t columns,
                           std::int16_t sounds, bool library = false) {
  auto type = std::make_unique<TSET>(nullptr);
  type->SoundSize = soundSize;
  type->PanelRows = rows;
  type->PanelColumns = columns;
  type->SoundsPerBank = sounds;
  type->NameLength = 4;
  type->IsLibrary = library ? 1 : 0;
  return type;
}

struct Slot {
  const TSET* type;
  std::vector<std::uint8_t> data;
  bool empty = false;
};

std::unique_ptr<SoundNode> Sound(const TSET* type, std::vector<std::uint8_t> data, bool empty = false) {
  auto node = std::make_unique<SoundNode>();
  node->BankType = type;
  node->Data = std::move(data);
  node->Empty = empty ? 1 : 0;
  return node;
}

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

struct DropTypes {
  std::unique_ptr<TSET> synth = Type(8, 2, 6, 32);
  std::unique_ptr<TSET> twin = Type(8, 4, 3, 12);  // other grid and colours, same sound layout
  std::unique_ptr<TSET> small = Type(4, 2, 6, 16);
  std::unique_ptr<TSET> library = Type(0, 2, 6, 16, true);
  std::unique_ptr<TSET> library2 = Type(0, 2, 6, 16, true);
};

TEST(BankDrop, CopyOkRulesInOrder) {
  DropTypes t;
  auto synth = Sound(t.synth.get(), std::vector<std::uint8_t>(8, 1));
  auto synthEmpty = Sound(t.synth.get(), std::vector<std::uint8_t>(8, 0), true);
  auto twin = Sound(t.twin.get(), std::vector<std::uint8_t>(8, 2));
  auto small = Sound(t.small.get(), std::vector<std::uint8_t>(4, 3));
  auto smallEmpty = Sound(t.small.get(), std::vector<std::uint8_t>(4, 0), true);
  auto libSound = Sound(t.synth.get(), std::vector<std::uint8_t>(8, 4));  // a synth sound in a library
  auto libOther = Sound(t.small.get(), std::vector<std::uint8_t>(4, 5));
  auto libEmpty = Sound(t.library.get(), {}, true);
  struct Case {
    const char* what;
    const SoundNode *s, *t;
    const TSET *sb, *tb;
    bool ctrl, expected;
  };
  const Case cases[] = {
      {"onto itself", synth.get(), synth.get(), t.synth.get(), t.synth.get(), false, false},
      {"library to library, with Ctrl", libSound.get(), libOther.get(), t.library.get(), t.library2.get(),
       true, true},
      {"same layout, other colours", synth.get(), twin.get(), t.synth.get(), t.twin.get(), true, true},
      {"other size", synth.get(), small.get(), t.synth.get(), t.small.get(), false, false},
      {"empty bank slot onto occupied other geometry", smallEmpty.get(), synth.get(), t.small.get(),
       t.synth.get(), false, false},
      {"empty bank slot onto a library slot", smallEmpty.get(), libOther.get(), t.small.get(),
       t.library.get(), false, true},
      {"library sound onto an empty bank slot", libOther.get(), synthEmpty.get(), t.library.get(),
       t.synth.get(), true, true},
      {"empty library slot onto a bank", libEmpty.get(), synth.get(), t.library.get(), t.synth.get(), false,
       true},
      {"bank sound onto an occupied library slot", small.get(), libSound.get(), t.small.get(),
       t.library.get(), false, true},
      {"the same with Ctrl: no swap", small.get(), libSound.get(), t.small.get(), t.library.get(), true,
       false},
      {"with Ctrl onto an empty library slot", small.get(), libEmpty.get(), t.small.get(), t.library.get(),
       true, true},
      {"library sound onto an occupied bank slot", libOther.get(), synth.get(), t.library.get(),
       t.synth.get(), false, false},
      {"no source", nullptr, synth.get(), t.synth.get(), t.synth.get(), false, false},
  };
  for (const Case& c : cases) EXPECT_EQ(CopyOk(c.s, c.t, *c.sb, *c.tb, c.ctrl), c.expected) << c.what;
}

TEST(BankDrop, CopyFitsTheBlockToTheTargetBank) {
  DropTypes t;
  // A larger library sound onto an empty slot of a smaller bank: the first bytes, no overrun.
  auto big = Sound(t.synth.get(), {1, 2, 3, 4, 5, 6, 7, 8});
  big->StoredName = "Big";
  auto slot = Sound(t.small.get(), {9, 9, 9, 9}, true);
  CopySound(*big, *t.small, *slot);
  EXPECT_EQ(slot->Data, (std::vector<std::uint8_t>{1, 2, 3, 4}));
  EXPECT_EQ(slot->BankType, t.small.get());
  EXPECT_EQ(slot->Empty, 0);
  EXPECT_EQ(slot->StoredName, "Big");

  // A smaller sound into a larger bank: zeros after.
  auto little = Sound(t.small.get(), {1, 2, 3, 4});
  auto wide = Sound(t.synth.get(), std::vector<std::uint8_t>(8, 7));
  CopySound(*little, *t.synth, *wide);
  EXPECT_EQ(wide->Data, (std::vector<std::uint8_t>{1, 2, 3, 4, 0, 0, 0, 0}));

  // Into a library the sound keeps its own type and size.
  auto libSlot = Sound(t.library.get(), {}, true);
  CopySound(*little, *t.library, *libSlot);
  EXPECT_EQ(libSlot->BankType, t.small.get());
  EXPECT_EQ(libSlot->Data, little->Data);

  // An empty source: a bank slot keeps its bytes, a library slot loses block and name.
  auto empty = Sound(t.synth.get(), {}, true);
  auto kept = Sound(t.synth.get(), std::vector<std::uint8_t>(8, 5));
  CopySound(*empty, *t.synth, *kept);
  EXPECT_EQ(kept->Data, std::vector<std::uint8_t>(8, 5));
  EXPECT_EQ(kept->Empty, 1);
  libSlot->StoredName = "Gone";
  CopySound(*empty, *t.library, *libSlot);
  EXPECT_TRUE(libSlot->Data.empty());
  EXPECT_FALSE(libSlot->StoredName);
  EXPECT_EQ(libSlot->Empty, 1);
}

TEST(BankDrop, SwapExchangesAndFitsEachSide) {
  DropTypes t;
  auto libSound = Sound(t.synth.get(), {1, 2, 3, 4, 5, 6, 7, 8});
  libSound->StoredName = "Lib";
  auto bankSlot = Sound(t.small.get(), {9, 8, 7, 6}, true);
  SwapSounds(*libSound, *t.library, *bankSlot, *t.small);
  EXPECT_EQ(bankSlot->Data, (std::vector<std::uint8_t>{1, 2, 3, 4})) << "fitted to the bank's size";
  EXPECT_EQ(bankSlot->BankType, t.small.get());
  EXPECT_EQ(bankSlot->Empty, 0);
  EXPECT_EQ(bankSlot->StoredName, "Lib");
  EXPECT_EQ(libSound->Data, (std::vector<std::uint8_t>{9, 8, 7, 6}))
      << "the library keeps the block as it came";
  EXPECT_EQ(libSound->BankType, t.small.get());
  EXPECT_EQ(libSound->Empty, 1);
  EXPECT_FALSE(libSound->StoredName);

  auto a = Sound(t.synth.get(), std::vector<std::uint8_t>(8, 1));
  auto b = Sound(t.twin.get(), std::vector<std::uint8_t>(8, 2));
  SwapSounds(*a, *t.synth, *b, *t.twin);
  EXPECT_EQ(a->Data, std::vector<std::uint8_t>(8, 2));
  EXPECT_EQ(a->BankType, t.synth.get());
  EXPECT_EQ(b->BankType, t.twin.get());
}

std::unique_ptr<SoundNode> List(const std::vector<Slot>& slots) {
  std::unique_ptr<SoundNode> head;
  for (auto it = slots.rbegin(); it != slots.rend(); ++it) {
    auto node = Sound(it->type, it->data, it->empty);
    node->Next = std::move(head);
    head = std::move(node);
  }
  return head;
}

TEST(BankAppend, FillsEmptySlotsInOrderAndKeepsTheRest) {
  DropTypes t;
  auto bank = List({Slot{t.small.get(), {1, 1, 1, 1}}, Slot{t.small.get(), {0, 0, 0, 0}, true},
                    Slot{t.small.get(), {0, 0, 0, 0}, true}});
  auto source = List({Slot{t.synth.get(), {5, 5, 5, 5, 5, 5, 5, 5}}, Slot{t.small.get(), {6, 6, 6, 6}, true},
                      Slot{t.small.get(), {7, 7, 7, 7}}});
  EXPECT_EQ(AppendSounds(bank.get(), *t.small, source.get()), 1);
  const SoundNode& second = *bank->Next;
  EXPECT_EQ(second.Data, (std::vector<std::uint8_t>{5, 5, 5, 5})) << "fitted to the bank";
  EXPECT_EQ(second.BankType, t.small.get());
  EXPECT_EQ(second.Empty, 0);
  const SoundNode& third = *second.Next;
  EXPECT_EQ(third.Empty, 1) << "an empty source leaves the slot empty";
  EXPECT_EQ(third.Data, (std::vector<std::uint8_t>{0, 0, 0, 0})) << "with its own block";
  EXPECT_EQ(source->Empty, 1);
  EXPECT_TRUE(source->Data.empty());
  EXPECT_EQ(source->Next->Next->Data, (std::vector<std::uint8_t>{7, 7, 7, 7})) << "left over, kept";

  auto library = List({Slot{t.library.get(), {}, true}});
  auto one = List({Slot{t.synth.get(), std::vector<std::uint8_t>(8, 3)}});
  EXPECT_EQ(AppendSounds(library.get(), *t.library, one.get()), 1);
  EXPECT_EQ(library->BankType, t.synth.get());
  EXPECT_EQ(library->Data.size(), 8u);
}

}  // namespace
