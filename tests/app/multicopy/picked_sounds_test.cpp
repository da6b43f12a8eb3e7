// Multi Copy's two lists: which items ">", ">>", "<" and "<<" move, what counts as a double, the
// shared sound size and the destination types and "&Go ..." that follow from it.
#include "app/multicopy/picked_sounds.h"

#include <gtest/gtest.h>

#include <random>

#include "tests/app/multicopy/multi_copy_fixture.h"

namespace {

using mcopytest::MultiCopyFixture;
using TextList = std::vector<std::string>;

class PickedSoundsTest : public MultiCopyFixture {};

TEST_F(PickedSoundsTest, AnItemShowsTheSoundNameAndItsOwnType) {
  EXPECT_EQ(SelectItemText(*Sound(Synth, "Piano")), "Piano      (Synth)");
  EXPECT_EQ(SelectItemText(*Sound(Small, "Bass")), "Bass (Small)");
  SoundNode emptyLibrarySlot;
  emptyLibrarySlot.BankType = Lib;
  EXPECT_EQ(SelectItemText(emptyLibrarySlot), "INIT.DATA (Lib)");
}

TEST_F(PickedSoundsTest, IncludeMovesTheSelectedItemsUnlessTheyAreDoubles) {
  struct Case {
    const char* what;
    TextList target;
    bool noDouble;
    TextList selectAfter;
    TextList targetAfter;
  };
  const Case cases[] = {
      {"{0, 1, 3} into an empty target",
       {},
       true,
       {"c (Small)", "e (Small)"},
       {"a (Small)", "b (Small)", "d (Small)"}},
      {"b is in the target already",
       {"b"},
       true,
       {"b (Small)", "c (Small)", "e (Small)"},
       {"b (Small)", "a (Small)", "d (Small)"}},
      {"doubles allowed",
       {"b"},
       false,
       {"c (Small)", "e (Small)"},
       {"b (Small)", "a (Small)", "b (Small)", "d (Small)"}},
      {"letter case counts",
       {"B"},
       true,
       {"c (Small)", "e (Small)"},
       {"B (Small)", "a (Small)", "b (Small)", "d (Small)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PickedList select;
    for (const char* name : {"a", "b", "c", "d", "e"}) AddPicked(select, Sound(Small, name));
    PickedList target;
    for (const std::string& name : c.target) AddPicked(target, Sound(Small, name));
    MoveSelected(select, target, {true, true, false, true, false}, c.noDouble);
    EXPECT_EQ(Texts(select), c.selectAfter);
    EXPECT_EQ(Texts(target), c.targetAfter);
  }
}

TEST_F(PickedSoundsTest, IncludeAllLeavesTheRefusedDoublesInTheSelection) {
  struct Case {
    const char* what;
    TextList select;
    TextList target;
    bool noDouble;
    TextList selectAfter;
    TextList targetAfter;
  };
  const Case cases[] = {
      {"two of a name, no double",
       {"A", "A", "a", "B"},
       {},
       true,
       {"A (Small)"},
       {"A (Small)", "a (Small)", "B (Small)"}},
      {"doubles allowed",
       {"A", "A", "a", "B"},
       {},
       false,
       {},
       {"A (Small)", "A (Small)", "a (Small)", "B (Small)"}},
      {"a double of the target", {"A", "B"}, {"B"}, true, {"B (Small)"}, {"B (Small)", "A (Small)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PickedList select;
    for (const std::string& name : c.select) AddPicked(select, Sound(Small, name));
    PickedList target;
    for (const std::string& name : c.target) AddPicked(target, Sound(Small, name));
    std::vector<std::size_t> gauge;
    MoveAll(select, target, c.noDouble, [&](std::size_t moved) { gauge.push_back(moved); });
    EXPECT_EQ(Texts(select), c.selectAfter);
    EXPECT_EQ(Texts(target), c.targetAfter);
    ASSERT_EQ(gauge.size(), c.targetAfter.size() - c.target.size());
    for (std::size_t k = 0; k < gauge.size(); ++k) EXPECT_EQ(gauge[k], k + 1);
  }
}

TEST_F(PickedSoundsTest, IncludeAllMovesAsMoveOneDoesItemAfterItem) {
  std::mt19937 random(7);
  for (int round = 0; round < 50; ++round) {
    PickedList select;
    PickedList target;
    for (int k = 0; k < 30; ++k)
      AddPicked(select, Sound(Small, std::string(1, static_cast<char>('a' + random() % 8))));
    for (int k = 0; k < 3; ++k)
      AddPicked(target, Sound(Small, std::string(1, static_cast<char>('a' + random() % 8))));
    PickedList selectByOne;
    PickedList targetByOne;
    for (const PickedSound& item : select) AddPicked(selectByOne, Sound(Small, GetSoundName(*item.Node)));
    for (const PickedSound& item : target) AddPicked(targetByOne, Sound(Small, GetSoundName(*item.Node)));
    // The window's loop: n times, k advancing past each refused item.
    const std::size_t n = selectByOne.size();
    std::size_t k = 0;
    for (std::size_t step = 0; step < n; ++step)
      if (!MoveOne(selectByOne, targetByOne, k, true)) ++k;
    MoveAll(select, target, true);
    EXPECT_EQ(Texts(select), Texts(selectByOne));
    EXPECT_EQ(Texts(target), Texts(targetByOne));
  }
}

TEST_F(PickedSoundsTest, ExcludeAllMovesEverythingBackAndNodesGoWithTheirItems) {
  PickedList select;
  PickedList target = Picks({});
  AddPicked(target, Sound(Small, "A"));
  AddPicked(target, Sound(Small, "A"));
  const SoundNode* first = target[0].Node.get();
  AddPicked(select, Sound(Small, "A"));
  MoveAll(target, select, false);
  EXPECT_TRUE(target.empty());
  EXPECT_EQ(Texts(select), (TextList{"A (Small)", "A (Small)", "A (Small)"}));
  EXPECT_EQ(select[1].Node.get(), first);
}

TEST_F(PickedSoundsTest, SortIgnoresCaseAndKeepsEqualTextsInOrder) {
  PickedList list;
  for (const char* name : {"b", "A", "a", "C"}) AddPicked(list, Sound(Small, name));
  const SoundNode* upperA = list[1].Node.get();
  SortPicked(list);
  EXPECT_EQ(Texts(list), (TextList{"A (Small)", "a (Small)", "b (Small)", "C (Small)"}));
  EXPECT_EQ(list[0].Node.get(), upperA);
}

TEST_F(PickedSoundsTest, SetItemLandsInsideTheList) {
  struct Case {
    int index;
    std::size_t count;
    int expected;
  };
  for (const Case& c : {Case{-1, 3, 0}, Case{1, 3, 1}, Case{7, 3, 2}, Case{0, 0, -1}, Case{-1, 0, -1}})
    EXPECT_EQ(SetItemIndex(c.index, c.count), c.expected) << c.index << " of " << c.count;
}

TEST_F(PickedSoundsTest, MixedSizesLeaveOnlyLibraryTypes) {
  PickedList target;
  EXPECT_EQ(CommonSoundSize(target), 0);
  EXPECT_EQ(DestinationTypes(*BankTypes, 0), std::vector<TSET*>{Lib});
  AddPicked(target, Sound(Synth, "A"));
  AddPicked(target, Sound(Other, "B"));
  EXPECT_EQ(CommonSoundSize(target), 16);
  EXPECT_EQ(DestinationTypes(*BankTypes, 16), (std::vector<TSET*>{Lib, Other, Sixty, Synth}));
  AddPicked(target, Sound(Small, "C"));
  EXPECT_EQ(CommonSoundSize(target), 0);
  EXPECT_EQ(DestinationTypes(*BankTypes, 0), std::vector<TSET*>{Lib});
}

TEST_F(PickedSoundsTest, GoNeedsACompleteDestinationWhoseTypeFits) {
  struct Case {
    const char* what;
    DestinationChoice choice;
    std::uint16_t common;
    bool enabled;
  };
  const Case cases[] = {
      {"new window", {true, 0, Synth, "Mine", "", nullptr, false}, 16, true},
      {"hidden destination", {false, 0, Synth, "Mine", "", nullptr, false}, 16, false},
      {"no bank name", {true, 0, Synth, "", "", nullptr, false}, 16, false},
      {"no window type", {true, 0, nullptr, "Mine", "", nullptr, false}, 16, false},
      {"a stale type of another size", {true, 0, Small, "Mine", "", nullptr, false}, 16, false},
      {"any type while sizes differ", {true, 0, Synth, "Mine", "", nullptr, false}, 0, false},
      {"a library while sizes differ", {true, 0, Lib, "Mine", "", nullptr, false}, 0, true},
      {"new file", {true, 1, nullptr, "", "/tmp/x.bnk", Other, false}, 16, true},
      {"new file, no name", {true, 1, nullptr, "", "", Other, false}, 16, false},
      {"new file, stale type", {true, 1, nullptr, "", "/tmp/x.bnk", Small, false}, 16, false},
      {"library chosen", {true, 2, nullptr, "", "", nullptr, true}, 0, true},
      {"no library", {true, 2, nullptr, "", "", nullptr, false}, 0, false},
  };
  for (const Case& c : cases) EXPECT_EQ(GoEnabled(c.choice, c.common), c.enabled) << c.what;
}

}  // namespace
