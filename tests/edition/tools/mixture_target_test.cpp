// What the mixture may read and write: only sounds alive in an open bank, of the edited sound's
// type and size; the mixed bytes, the name field's raw bytes kept, the bank marked modified.
#include "edition/tools/mixture_target.h"

#include <gtest/gtest.h>

#include "tests/edition/tools/mixture_bank.h"

namespace {

std::vector<std::string> Names(const std::vector<SoundChoice>& choices) {
  std::vector<std::string> names;
  for (const SoundChoice& c : choices) names.push_back(c.Name);
  return names;
}

TEST(MixtureTargetTest, TheEditedSoundMustBeAFilledSoundOfAnOpenBank) {
  MixtureBank m;
  SoundNode* edited = m.FillNamed(0, 1, "Edit");
  PlainBankWindow closed;  // never in the table
  closed.SetBankType(m.Type);
  SoundNode* elsewhere = SoundAt(closed.SoundList, 0);
  elsewhere->Data = Bytes(8, 1);
  elsewhere->Empty = 0;
  struct Case {
    const char* what;
    BankWindow* bank;
    SoundNode* sound;
    bool live;
  } cases[] = {
      {"a filled sound of an open bank", m.Bank, edited, true},
      {"an empty slot", m.Bank, m.Slot(1), false},
      {"a bank that is not open", &closed, elsewhere, false},
      {"a sound of another bank", m.Bank, elsewhere, false},
      {"no bank", nullptr, edited, false},
      {"no sound", m.Bank, nullptr, false},
  };
  for (const Case& c : cases) EXPECT_EQ(LiveMixtureTarget(c.bank, c.sound).has_value(), c.live) << c.what;
  // A slot whose data went, though it is not marked empty.
  edited->Data.clear();
  EXPECT_FALSE(LiveMixtureTarget(m.Bank, edited));
}

TEST(MixtureTargetTest, SourcesAreTheBanksFilledSoundsOfTheSameTypeAndSize) {
  MixtureBank m;
  SoundNode* edited = m.FillNamed(0, 1, "Edit");
  m.FillNamed(2, 2, "Two ");
  m.Fill(3, Bytes(8, 3), m.Other);
  m.Fill(4, Bytes(7, 4));
  m.FillNamed(5, 5, "Five");
  const MixtureTarget target = *LiveMixtureTarget(m.Bank, edited);
  EXPECT_EQ(Names(MixtureSources(target)), (std::vector<std::string>{"Edit", "Two ", "Five"}));
  EXPECT_TRUE(IsLiveSource(target, edited));
  for (int n : {1, 3, 4}) EXPECT_FALSE(IsLiveSource(target, m.Slot(n))) << "slot " << n;
  EXPECT_FALSE(IsLiveSource(target, nullptr));
}

TEST(MixtureTargetTest, EvenWeightsMixTenTwentyThirtyFortyIntoTwentyFiveAndKeepTheRawName) {
  MixtureBank m;
  // Raw codes a round trip through the name text would change: below 32, DEL, and 0xE9.
  SoundNode* edited = m.FillNamed(0, 99, std::string("\x01\x7F\xE9z", 4));
  const MixtureNodes sources{m.FillNamed(1, 10, "Ten "), m.FillNamed(2, 20, "Twen"),
                             m.FillNamed(3, 30, "Thir"), m.FillNamed(4, 40, "Fort")};
  m.Bank->Modified = 0;
  ASSERT_TRUE(MixIntoTarget(*LiveMixtureTarget(m.Bank, edited), sources, MixWeights{}));
  EXPECT_EQ(edited->Data, (Bytes{25, 25, 0x01, 0x7F, 0xE9, 'z', 25, 25}));
  EXPECT_EQ(m.Bank->Modified, 1);
}

TEST(MixtureTargetTest, TheEditedSoundMayBeItsOwnSource) {
  MixtureBank m;
  SoundNode* edited = m.FillNamed(0, 100, "Self");
  SoundNode* top = m.FillNamed(1, 20, "Top ");
  SoundNode* bottom = m.FillNamed(2, 40, "Bott");
  // A click at the top-left corner: left 50 %, top and bottom 25 % each, right nothing.
  const MixWeights corner = WeightsAt(0, 0, 249);
  ASSERT_EQ(corner, (MixWeights{5000, 2500, 0, 2500}));
  ASSERT_TRUE(MixIntoTarget(*LiveMixtureTarget(m.Bank, edited), {edited, edited, top, bottom}, corner));
  // (200 + 20 + 0 + 40) / 4 = 65, each byte read before it is written.
  EXPECT_EQ(edited->Data, (Bytes{65, 65, 'S', 'e', 'l', 'f', 65, 65}));
}

TEST(MixtureTargetTest, ASourceThatIsNoLongerOneWritesNothing) {
  MixtureBank m;
  SoundNode* edited = m.FillNamed(0, 7, "Edit");
  SoundNode* source = m.FillNamed(1, 50, "Src ");
  const MixtureTarget target = *LiveMixtureTarget(m.Bank, edited);
  struct Case {
    const char* what;
    void (*change)(SoundNode&, MixtureBank&);
  } cases[] = {
      {"emptied", [](SoundNode& s, MixtureBank&) { s.Empty = 1; }},
      {"cut short", [](SoundNode& s, MixtureBank&) { s.Data.resize(6); }},
      {"of another type", [](SoundNode& s, MixtureBank& b) { s.BankType = b.Other; }},
  };
  for (const Case& c : cases) {
    m.FillNamed(1, 50, "Src ");
    c.change(*source, m);
    m.Bank->Modified = 0;
    EXPECT_FALSE(MixIntoTarget(target, {source, edited, edited, edited}, MixWeights{})) << c.what;
    EXPECT_EQ(edited->Data, (Bytes{7, 7, 'E', 'd', 'i', 't', 7, 7})) << c.what;
    EXPECT_EQ(m.Bank->Modified, 0) << c.what;
  }
  // A sound of a list that has been replaced is found nowhere.
  m.Bank->ReplaceSoundList(NewSoundList(*m.Type));
  EXPECT_FALSE(IsLiveSource(target, source));
}

}  // namespace
