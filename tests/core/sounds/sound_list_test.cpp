#include "core/sounds/sound_list.h"

#include <gtest/gtest.h>

#include "core/banktype/TSET.h"
#include "core/sounds/sound_names.h"

namespace {

void UseAsciiCodes(TSET& t) {
  t.CharCodes = {' ', 'A', 'a', '0', '1', '-'};
}

TEST(SoundList, NewListHasOneNodePerSlotAndAtLeastOne) {
  struct Case {
    std::int16_t soundsPerBank;
    std::int32_t expected;
  };
  for (const Case c : {Case{0, 1}, Case{1, 1}, Case{32, 32}, Case{-4, 1}}) {
    TSET t(nullptr);
    t.SoundsPerBank = c.soundsPerBank;
    t.SoundSize = 10;
    SoundList list = NewSoundList(t);
    EXPECT_EQ(CountSounds(list.get()), c.expected) << c.soundsPerBank;
  }
}

TEST(SoundList, BankSlotsAreEmptyWithZeroDataAndInitialName) {
  TSET t(nullptr);
  UseAsciiCodes(t);
  t.SoundsPerBank = 3;
  t.SoundSize = 20;
  t.NameOffset = 4;
  t.NameLength = 12;
  SoundList list = NewSoundList(t);
  for (SoundNode* n = list.get(); n; n = n->Next.get()) {
    EXPECT_EQ(n->Empty, 1);
    EXPECT_EQ(n->BankType, &t);
    ASSERT_EQ(n->Data.size(), 20u);
    EXPECT_EQ(std::string(n->Data.begin() + 4, n->Data.begin() + 16), "INITIAL DATA");
    EXPECT_EQ(n->Data[3], 0);
    EXPECT_EQ(n->Data[16], 0);
    EXPECT_EQ(GetSoundName(*n), "INIT.DATA   ");
    EXPECT_FALSE(n->StoredName.has_value());
  }
}

TEST(SoundList, StoredNameTypeReadsInitialData) {
  TSET t(nullptr);
  t.SoundsPerBank = 2;
  t.SoundSize = 8;
  SoundList list = NewSoundList(t);
  EXPECT_EQ(GetSoundName(*list), "INITIAL DATA");
  EXPECT_EQ(std::vector<std::uint8_t>(8, 0), list->Data);
}

TEST(SoundList, LibrarySlotsHaveNoData) {
  TSET t(nullptr);
  t.IsLibrary = 1;
  t.SoundsPerBank = 4;
  t.SoundSize = 8;
  SoundList list = NewSoundList(t);
  for (SoundNode* n = list.get(); n; n = n->Next.get()) {
    EXPECT_FALSE(n->HasData());
    EXPECT_EQ(GetSoundName(*n), "INIT.DATA");
  }
}

TEST(SoundList, SoundAtCountsFromZeroAndGivesNullPastTheEnd) {
  TSET t(nullptr);
  t.SoundsPerBank = 4;
  t.SoundSize = 1;
  SoundList list = NewSoundList(t);
  struct Case {
    std::int32_t n;
    SoundNode* expected;
  };
  SoundNode* second = list->Next.get();
  SoundNode* last = LastSound(list.get());
  for (const Case c : {Case{0, list.get()}, Case{-3, list.get()}, Case{1, second}, Case{3, last},
                       Case{4, nullptr}, Case{1000, nullptr}})
    EXPECT_EQ(SoundAt(list, c.n), c.expected) << c.n;
  EXPECT_EQ(SoundAt(SoundList{}, 0), nullptr);
}

TEST(SoundList, CountFilledSoundsStopsBeforeTheNode) {
  TSET t(nullptr);
  t.SoundsPerBank = 5;
  t.SoundSize = 2;
  SoundList list = NewSoundList(t);
  for (int i : {0, 1, 3, 4}) SoundAt(list, i)->Empty = 0;
  SoundAt(list, 4)->Data.clear();  // not empty, but without data: not counted
  EXPECT_EQ(CountFilledSounds(list.get(), SoundAt(list, 3)), 2);
  EXPECT_EQ(CountFilledSounds(list.get(), SoundAt(list, 0)), 0);
  EXPECT_EQ(CountFilledSounds(list.get(), nullptr), 3);
  SoundNode stranger;
  EXPECT_EQ(CountFilledSounds(list.get(), &stranger), 3);
}

TEST(SoundList, FreeClearsTheReferenceAndLongListsFreeWithoutDeepRecursion) {
  TSET t(nullptr);
  t.SoundsPerBank = 1;
  SoundList list = NewSoundList(t);
  SoundNode* tail = list.get();
  for (int i = 0; i < 200000; ++i) {
    tail->Next = std::make_unique<SoundNode>();
    tail = tail->Next.get();
  }
  FreeSoundList(list);
  EXPECT_EQ(list, nullptr);
}

}  // namespace
