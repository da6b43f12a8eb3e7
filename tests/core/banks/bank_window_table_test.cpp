// The eight bank-window slots, bank names and the close question.
#include "core/banks/bank_window_table.h"

#include <gtest/gtest.h>

#include <deque>

#include "core/banks/bank_editors.h"
#include "core/banks/bank_window.h"
#include "core/settings/TGLOBAL.h"
#include "core/sounds/sound_names.h"
#include "tests/core/bankfile/bank_test_support.h"
#include "tests/core/banktype/fake_edition_window.h"

namespace {

class BankWindowTableTest : public banktest::BankTypesFixture {};

TEST_F(BankWindowTableTest, TakesTheFirstFreeSlotAndNoneWhenAllAreInUse) {
  for (int i = 1; i <= 8; ++i) EXPECT_EQ(TakeFreeBankSlot(), i);
  EXPECT_EQ(TakeFreeBankSlot(), 0);
  EXPECT_EQ(Windows->LiveWindows(), 8);
  ASSERT_TRUE(CloseBankWindow(BankWindowTable[3]));
  EXPECT_EQ(BankWindowTable[3], nullptr);
  EXPECT_EQ(Windows->LiveWindows(), 7);
  EXPECT_EQ(Windows->ReleasedWindows(), 1) << "destroyed once the current event is handled";
  DispatchPostedMessages();
  EXPECT_EQ(Windows->ReleasedWindows(), 0);
  EXPECT_EQ(TakeFreeBankSlot(), 3);
  EXPECT_FALSE(BankWindowTable[3]->WindowShown()) << "created hidden";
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
  PlainBankWindow window;
  window.Modified = 1;
  window.SetBankType(Stored4);
  EXPECT_EQ(window.Modified, 0);
  EXPECT_EQ(window.BankName(), "Bank0");
  EXPECT_EQ(CountSounds(window.SoundList.get()), 3);
  window.SetFileName("/Banks/My.BNK");
  EXPECT_EQ(window.WindowCaption(), "Bank0 - /banks/my.bnk");
}

TEST_F(BankWindowTableTest, AfterTheExitSnapshotNothingIsAsked) {
  GlobalSettings = std::make_unique<TGLOBAL>();
  BankWindow* window = OpenBank(Synth8, "Edited");
  window->Modified = 1;
  EXPECT_FALSE(window->DeleteConfirm());
  GlobalSettings->BanksSaved = 1;
  EXPECT_TRUE(window->DeleteConfirm());
  EXPECT_TRUE(CloseBankWindow(window));
  EXPECT_EQ(Messages().size(), 1u) << "only the question before the snapshot";
  GlobalSettings.reset();
}

TEST_F(BankWindowTableTest, AReleasedWindowOutlivesTheHandlerThatClosedIt) {
  BankWindow* window = OpenBank(Synth8, "Closing");
  // As a close button's handler would: the window closes itself and then still reads its fields.
  ASSERT_TRUE(CloseBankWindow(window));
  EXPECT_EQ(window->BankType, nullptr);
  EXPECT_EQ(window->BankName(), "");
  EXPECT_TRUE(window->NamesVisible());
  DispatchPostedMessages();
  EXPECT_EQ(Windows->LiveWindows() + Windows->ReleasedWindows(), 0);
}

class EditorsOfBankTest : public BankWindowTableTest {
 protected:
  void SetUp() override {
    BankWindowTableTest::SetUp();
    for (TSET* type : {Synth8, Stored4}) {
      type->EditionWindows.Items.resize(2);
      for (int k = 0; k < 2; ++k) {
        editors_.emplace_back(type->Name + " " + std::to_string(k), type);
        type->EditionWindows.Items[static_cast<std::size_t>(k)].Window = &editors_.back();
      }
    }
  }
  FakeEditionWindow& Editor(int index) { return editors_[static_cast<std::size_t>(index)]; }

  std::deque<FakeEditionWindow> editors_;  // Synth8 0, Synth8 1, Stored4 0, Stored4 1
};

TEST_F(EditorsOfBankTest, ClosingTheEditorsOfABankHidesAndUnbindsOnlyItsOwn) {
  BankWindow* bank = OpenBank(Synth8, "Mine");
  BankWindow* other = OpenBank(Stored4, "Other");
  bank->EditSound(bank->SoundList.get(), nullptr);
  other->EditSound(SoundAt(other->SoundList, 1), &Editor(3));
  EXPECT_TRUE(Editor(0).Shown) << "the type's first window when none is asked for";
  EXPECT_FALSE(Editor(1).Shown) << "bound, not shown";
  EXPECT_EQ(Editor(1).Bound, bank->SoundList.get());
  EXPECT_TRUE(Editor(3).Shown);

  CloseEditorsOfBank(*bank);
  for (int k : {0, 1}) {
    EXPECT_FALSE(Editor(k).Shown);
    EXPECT_EQ(Editor(k).Bound, nullptr) << "hidden ones are unbound too";
    EXPECT_EQ(Editor(k).Owner, nullptr);
  }
  EXPECT_TRUE(Editor(3).Shown);
  EXPECT_EQ(Editor(3).Bound, SoundAt(other->SoundList, 1));
}

TEST_F(EditorsOfBankTest, ATypeChangeOrANewListUnbindsAndAKeptBankStaysBound) {
  BankWindow* bank = OpenBank(Synth8, "Mine");
  bank->EditSound(bank->SoundList.get(), &Editor(1));
  EXPECT_TRUE(bank->Modified) << "opening a sound counts as a change";
  EXPECT_EQ(Editor(1).Part, 0);
  EXPECT_EQ(GetSoundName(*bank->SoundList), "INIT");

  bank->SetBankType(Stored4);
  EXPECT_EQ(bank->BankType, Synth8) << "Return keeps the bank";
  EXPECT_TRUE(Editor(1).Shown);
  EXPECT_EQ(Editor(1).Bound, bank->SoundList.get());

  Confirm->Answer = ConfirmDialog::kConfirmResult;
  bank->SetBankType(Stored4);
  EXPECT_EQ(bank->BankType, Stored4);
  EXPECT_FALSE(Editor(1).Shown);
  EXPECT_EQ(Editor(0).Bound, nullptr);

  bank->EditSound(bank->SoundList.get(), &Editor(0));
  EXPECT_TRUE(Editor(2).Shown) << "a window of another type gives way to the sound's own";
  bank->ReplaceSoundList(NewSoundList(*Stored4));
  EXPECT_EQ(Editor(2).Bound, nullptr);
  EXPECT_EQ(Editor(3).Bound, nullptr);
}

TEST(SoundChoices, KeepTheSoundsThatPassAllThreeTests) {
  TSET synth(nullptr), library(nullptr);
  synth.SoundSize = 2;
  library.IsLibrary = 1;
  auto list = std::make_unique<SoundNode>();
  SoundNode& a = *list;
  a.Next = std::make_unique<SoundNode>();
  SoundNode& b = *a.Next;
  b.Next = std::make_unique<SoundNode>();
  SoundNode& c = *b.Next;
  a.BankType = &synth;
  a.Empty = 0;
  a.Data = {'A', 'B'};
  b.BankType = &synth;  // empty
  c.BankType = &library;
  struct Case {
    bool library, empty;
    const TSET* type;
    std::vector<SoundNode*> expected;
  };
  const Case cases[] = {
      {true, true, nullptr, {&a, &b, &c}},
      {false, true, nullptr, {&a, &b}},
      {false, false, nullptr, {&a}},
      {true, true, &library, {&c}},
  };
  for (const Case& t : cases) {
    std::vector<SoundNode*> got;
    for (const SoundChoice& choice : SoundChoices(&a, t.library, t.empty, t.type)) got.push_back(choice.Node);
    EXPECT_EQ(got, t.expected);
  }
}

}  // namespace
