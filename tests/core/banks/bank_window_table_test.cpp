// The eight bank-window slots, bank names and the close question.
#include "core/banks/bank_window_table.h"

#include <gtest/gtest.h>

#include "core/banks/bank_window.h"
#include "tests/core/bankfile/bank_test_support.h"

namespace {

class BankWindowTableTest : public banktest::BankTypesFixture {};

TEST_F(BankWindowTableTest, TakesTheFirstFreeSlotAndNoneWhenAllAreInUse) {
  for (int i = 1; i <= 8; ++i) EXPECT_EQ(TakeFreeBankSlot(), i);
  EXPECT_EQ(TakeFreeBankSlot(), 0);
  EXPECT_EQ(Windows->LiveWindows(), 8);
  ASSERT_TRUE(CloseBankWindow(BankWindowTable[3]));
  EXPECT_EQ(BankWindowTable[3], nullptr);
  EXPECT_EQ(Windows->LiveWindows(), 7);
  EXPECT_EQ(TakeFreeBankSlot(), 3);
  EXPECT_FALSE(BankWindowTable[3]->Visible()) << "created hidden";
  EXPECT_THROW(BankWindowTable[9], ERangeError);
  EXPECT_THROW(BankWindowTable[0], ERangeError);
}

TEST_F(BankWindowTableTest, NewBankNameTakesTheFirstUnusedNumber) {
  struct Case {
    std::vector<std::string> open;
    std::string expected;
  };
  const Case cases[] = {
      {{}, "Bank0"},
      {{"Bank0", "Bank2"}, "Bank1"},
      {{"bank0"}, "Bank0"},
      {{"Bank0", "Bank1", "Bank2", "Bank3", "Bank4", "Bank5", "Bank6", "Bank7"}, "Bank8"},
  };
  for (const Case& c : cases) {
    BankWindowTable.Clear();
    for (const std::string& name : c.open) BankWindowTable[TakeFreeBankSlot()]->SetBankName(name);
    EXPECT_EQ(NewBankName(), c.expected);
  }
}

TEST_F(BankWindowTableTest, ListOpenBanksKeepsVisibleNamedWindowsThatFit) {
  BankWindow* synth = OpenBank(Synth8, "Synth");
  BankWindow* library = OpenBank(MyLib, "Library");
  OpenBank(Stored4, "");
  BankWindow* hidden = BankWindowTable[TakeFreeBankSlot()];
  hidden->SetBankType(Synth8);
  hidden->SetBankName("Hidden");
  struct Case {
    bool onlyLibraries;
    const TSET* type;
    std::vector<::OpenBank> expected;
  };
  const Case cases[] = {
      {false, nullptr, {{"Synth", synth}, {"Library", library}}},
      {true, nullptr, {{"Library", library}}},
      {false, Synth8, {{"Synth", synth}}},
      {true, Synth8, {}},
  };
  for (const Case& c : cases) {
    std::vector<::OpenBank> listed{{"stale", nullptr}};
    ListOpenBanks(listed, c.onlyLibraries, c.type);
    EXPECT_EQ(listed, c.expected);
  }
}

TEST_F(BankWindowTableTest, ClosingAModifiedBankAsksAndReturnKeepsIt) {
  BankWindow* window = OpenBank(Synth8, "Edited");
  window->Modified = 1;
  EXPECT_FALSE(CloseBankWindow(window));
  EXPECT_EQ(Messages(), std::vector<std::string>{"Bank 'Edited' not saved ..."});
  EXPECT_EQ(BankWindowTable[1], window);
  EXPECT_EQ(window->BankType, Synth8);
  EXPECT_TRUE(window->SoundList);
  Confirm->Answer = ConfirmDialog::kConfirmResult;
  EXPECT_TRUE(CloseBankWindow(window));
  EXPECT_EQ(BankWindowTable[1], nullptr);
}

TEST_F(BankWindowTableTest, NewTypeGivesAnEmptyUnmodifiedBankWithAName) {
  BankWindow window;
  window.Modified = 1;
  window.SetBankType(Stored4);
  EXPECT_EQ(window.Modified, 0);
  EXPECT_EQ(window.BankName(), "Bank0");
  EXPECT_EQ(CountSounds(window.SoundList.get()), 3);
  window.SetFileName("/Banks/My.BNK");
  EXPECT_EQ(window.Caption(), "Bank0 - /banks/my.bnk");
}

}  // namespace
