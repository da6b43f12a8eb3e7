// The receive window's decisions without a window.
#include <gtest/gtest.h>

#include "app/receive/receive_rules.h"
#include "core/banks/bank_window.h"
#include "core/sounds/sound_list.h"
#include "receive_test_types.h"

namespace {

TEST(ReceiveRulesTest, LeavingATemplateWithAnOddCountOfDigitsPutsAZeroInFront) {
  struct Case {
    const char* text;
    const char* expected;  // nullptr: the text stays
  };
  const Case cases[] = {
      {"", nullptr},
      {"F0430c09F7", nullptr},       // c is one digit: ten digits
      {"F043c09F7", "0F043c09F7"},   // nine
      {"F0410c1411alkF7", nullptr},  // a, l and k are whole bytes
      {"F0410c1411alkF", "0F0410c1411alkF"},
      {"adkl", nullptr},
      {"c", "0c"},
  };
  for (const Case& c : cases) {
    const auto result = TemplateTextOnExit(c.text);
    if (c.expected)
      EXPECT_EQ(result, std::optional<std::string>(c.expected)) << c.text;
    else
      EXPECT_EQ(result, std::nullopt) << c.text;
  }
}

TEST(ReceiveRulesTest, ASendButtonShowsOnlyWithTextAndAnOutputPort) {
  EXPECT_TRUE(SendButtonVisible("F0F7", true));
  EXPECT_FALSE(SendButtonVisible("F0F7", false));
  EXPECT_FALSE(SendButtonVisible("", true));
}

TEST(ReceiveRulesTest, ReceivedSoundsFillTheEmptySlotsAndTheBankIsModified) {
  const TSET& type = ReceiveTestType("Receive sounds");
  PlainBankWindow window;
  window.BankType = const_cast<TSET*>(&type);
  window.SoundList = NewSoundList(type);
  window.SoundList->Empty = 0;  // slot 0 holds a sound already
  window.SoundList->Data = {9, 9, 9, 9};
  SoundList received = NewSoundList(type);
  for (SoundNode* n = received.get(); n; n = n->Next.get()) {
    n->Empty = 0;
    n->Data = {1, 2, 3, static_cast<std::uint8_t>(CountSounds(n))};
  }
  EXPECT_EQ(AppendReceivedSounds(window, std::move(received)), 2);
  EXPECT_EQ(window.Modified, 1);
  EXPECT_EQ(SoundAt(window.SoundList, 0)->Data, (Bytes{9, 9, 9, 9}));
  EXPECT_EQ(SoundAt(window.SoundList, 1)->Data, (Bytes{1, 2, 3, 3}));
  EXPECT_EQ(SoundAt(window.SoundList, 2)->Data, (Bytes{1, 2, 3, 2}));
  EXPECT_EQ(SoundAt(window.SoundList, 2)->Empty, 0);

  // A window without a list gets a new one of its type first.
  PlainBankWindow bare;
  bare.BankType = const_cast<TSET*>(&type);
  SoundList again = NewSoundList(type);
  for (SoundNode* n = again.get(); n; n = n->Next.get()) n->Empty = 0;
  EXPECT_EQ(AppendReceivedSounds(bare, std::move(again)), 3);
  EXPECT_EQ(CountSounds(bare.SoundList.get()), 3);
}

}  // namespace
