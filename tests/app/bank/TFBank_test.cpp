// The bank window as a user meets it: the header and grid layouts, paging, a real drag between two
// bank windows through the layer's drag manager, opening sounds in (fake) edition windows or in
// "New name", keeping a bank on "Return", and snapshots restored into real windows.
#include "app/bank/TFBank.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <deque>
#include <optional>

#include "app/bank/bank_window_services.h"
#include "app/controls/TCombobox2.h"
#include "app/controls/select_combo_text.h"
#include "core/bankfile/bank_files.h"
#include "core/bankfile/command_line_bank.h"
#include "core/bankfile/snapshot.h"
#include "core/banks/delayed_send.h"
#include "core/banktype/TSET.h"
#include "core/banktype/TSLIST.h"
#include "core/banktype/banktype_icon.h"
#include "core/common/confirm.h"
#include "core/sounds/sound_list.h"
#include "core/sounds/sound_names.h"
#include "platform/classlib/controls/TEdit.h"
#include "platform/classlib/controls/TPanel.h"
#include "platform/classlib/controls/TScrollBar.h"
#include "platform/classlib/forms/application_forms.h"
#include "platform/classlib/forms/screenshot.h"
#include "platform/classlib/menus/TMainMenu.h"
#include "tests/app/bank/bank_window_fixture.h"
#include "tests/core/banktype/fake_edition_window.h"
#include "widget_test_support.h"

namespace {

using TFBankTest = banktest::BankWindowFixture;

void Fill(SoundNode& node, const std::string& name, std::uint8_t seed) {
  node.Empty = 0;
  node.Data.assign(static_cast<std::size_t>(node.BankType->SoundSize), seed);
  SetSoundName(node, name);
}

TEST_F(TFBankTest, HeaderLayoutWithTheMenuThenTheGrid) {
  Synth->IconImage = LoadBankTypeIcon("*** Icon3");
  ASSERT_TRUE(Synth->IconImage);
  TFBank* bank = Open(Synth, "Strings", false);
  EXPECT_FALSE(bank->Widget()->windowIcon().isNull()) << "the type's icon";
  EXPECT_TRUE(Open(Narrow, "No icon", false)->Widget()->windowIcon().isNull());
  EXPECT_EQ(bank->Height(), 132);
  EXPECT_EQ(bank->ClientWidth(), 297);
  EXPECT_EQ(bank->Caption(), "Strings - ");
  ASSERT_EQ(bank->Menu(), bank->BankMenu);
  TMenuItem& top = bank->BankMenu->Items();
  ASSERT_EQ(top.Count(), 4);
  EXPECT_EQ(top.Items(3)->Caption(), "&Sounds");
  EXPECT_TRUE(bank->Sounds1->Enabled());
  EXPECT_EQ(bank->SynthName->Text(), "Synth");

  bank->Sounds1->Click();
  EXPECT_EQ(bank->Menu(), nullptr) << "the grid has no menu bar";
  EXPECT_EQ(bank->ClientWidth(), 575);
  EXPECT_EQ(bank->ClientHeight(), 56 + 18);
  EXPECT_TRUE(bank->ScrollBar1->Visible());
  EXPECT_EQ(bank->ScrollBar1->Max(), 20);
  EXPECT_EQ(bank->ScrollBar1->Top(), 56);
  EXPECT_EQ(bank->ScrollBar1->Width(), 575);
  EXPECT_EQ(bank->Panels[0]->Caption(), "1.INIT.DATA ");
  EXPECT_EQ(bank->Panels[0]->Color(), clAqua) << "the type's colours";

  int position = 20;
  bank->ScrollBar1->OnScroll(bank->ScrollBar1, scEndScroll, position);
  EXPECT_EQ(bank->FirstShown, 20);
  EXPECT_EQ(bank->Panels[0]->Tag, 20);
  EXPECT_EQ(bank->Panels[11]->Tag, 31);
  EXPECT_FALSE(bank->Panels[12]->Visible());

  SendMouse(*bank->Panels[3], QEvent::MouseButtonPress, {5, 5}, Qt::RightButton, Qt::RightButton);
  EXPECT_TRUE(bank->NamesVisible()) << "the right button goes back to the header";
  EXPECT_EQ(bank->Menu(), bank->BankMenu);
  EXPECT_EQ(bank->Height(), 132);
}

TEST_F(TFBankTest, ANarrowGridShowsItsPanelsOnly) {
  TFBank* bank = Open(Narrow, "Narrow");
  EXPECT_FALSE(bank->ScrollBar1->Visible());
  EXPECT_EQ(bank->ClientWidth(), 290);
  EXPECT_EQ(bank->ClientHeight(), 104);
  std::vector<int> shown;
  for (int k = 0; k < 72; ++k)
    if (bank->Panels[static_cast<std::size_t>(k)]->Visible()) shown.push_back(k + 1);
  EXPECT_EQ(shown, (std::vector<int>{1, 2, 3, 7, 8, 9, 13, 14, 15, 19, 20, 21}));
  EXPECT_EQ(bank->Panels[20]->Tag, 11);
  EXPECT_EQ(bank->Panels[0]->Caption(), "A 3.INIT.DATA ") << "note numbering";
}

class DragTest : public banktest::BankWindowFixture {
 protected:
  void SetUp() override {
    BankWindowFixture::SetUp();
    left = Open(Synth, "Left");
    right = Open(Narrow, "Right");
    Fill(*left->SoundList, "Lead", 1);
    Fill(*SoundAt(left->SoundList, 1), "Bass", 2);
    Fill(*right->SoundList, "Pad", 3);
    left->ScrollBar1Scroll(0);
    right->ScrollBar1Scroll(0);
    ShowAt(*left, 0, 0);
    ShowAt(*right, 0, 300);
  }
  void Press(TPanel& panel) {
    SendMouse(panel, QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton, Qt::LeftButton);
  }
  void MoveTo(TPanel& from, TPanel& over, Qt::KeyboardModifiers m = {}) {
    SendMouseGlobal(from, QEvent::MouseMove, Global(over, {8, 8}), Qt::NoButton, Qt::LeftButton, m);
  }
  void ReleaseOver(TPanel& from, TPanel& over, Qt::KeyboardModifiers m = {}) {
    SendMouseGlobal(from, QEvent::MouseButtonRelease, Global(over, {8, 8}), Qt::LeftButton, Qt::NoButton, m);
  }

  TFBank* left = nullptr;
  TFBank* right = nullptr;
};

TEST_F(DragTest, ACopyBetweenTwoBankWindows) {
  TPanel& source = *left->Panels[0];
  TPanel& target = *right->Panels[1];
  Press(source);
  MoveTo(source, target);
  MoveTo(source, target);
  EXPECT_TRUE(right->CopySwap->Visible());
  EXPECT_EQ(right->CopySwap->Caption(), " Copy");
  EXPECT_EQ(right->CopySwap->Left(), target.Left());
  EXPECT_EQ(right->CopySwap->Top(), target.Top() + target.Height());
  ReleaseOver(source, target);

  EXPECT_FALSE(right->CopySwap->Visible());
  EXPECT_EQ(GetSoundName(*SoundAt(right->SoundList, 1)), "Lead      ");
  EXPECT_EQ(SoundAt(right->SoundList, 1)->BankType, Narrow) << "the target bank's type";
  EXPECT_EQ(target.Caption(), "A#3.Lead      ") << "redrawn";
  EXPECT_EQ(GetSoundName(*left->SoundList), "Lead      ") << "a copy keeps the source";
  EXPECT_EQ(left->Modified, 1);
  EXPECT_EQ(right->Modified, 1);
}

TEST_F(DragTest, ASwapWithCtrlShowsSwapAndExchanges) {
  TPanel& source = *left->Panels[1];
  TPanel& target = *right->Panels[0];
  Press(source);
  MoveTo(source, target, Qt::ControlModifier);
  MoveTo(source, target, Qt::ControlModifier);
  EXPECT_EQ(right->CopySwap->Caption(), " Swap");
  if (auto shot = SaveFormScreenshot(*right, "bank_drag_swap"))
    std::printf("screenshot: %s\n", shot->c_str());
  ReleaseOver(source, target, Qt::ControlModifier);

  EXPECT_EQ(GetSoundName(*right->SoundList), "Bass      ");
  EXPECT_EQ(GetSoundName(*SoundAt(left->SoundList, 1)), "Pad       ");
  EXPECT_EQ(source.Caption(), "2.Pad       ");
  EXPECT_EQ(left->Modified + right->Modified, 2);
}

TEST_F(DragTest, OnlyTheWindowUnderThePointerShowsTheHint) {
  TPanel& source = *left->Panels[0];
  Press(source);
  MoveTo(source, *right->Panels[2]);
  MoveTo(source, *right->Panels[2]);
  ASSERT_TRUE(right->CopySwap->Visible());
  MoveTo(source, *left->Panels[1]);
  EXPECT_TRUE(left->CopySwap->Visible());
  EXPECT_FALSE(right->CopySwap->Visible()) << "the other window's hint is hidden";
  ReleaseOver(source, *left->Panels[1]);
  EXPECT_FALSE(left->CopySwap->Visible());
  EXPECT_EQ(GetSoundName(*SoundAt(left->SoundList, 1)), "Lead      ") << "a copy within one window";
}

TEST_F(DragTest, ARefusedDropChangesNothing) {
  TFBank* small = Open(Small, "Small");
  ShowAt(*small, 300, 150);
  const std::vector<std::uint8_t> before = small->SoundList->Data;
  TPanel& source = *left->Panels[0];
  TPanel& target = *small->Panels[0];
  Press(source);
  MoveTo(source, target);
  MoveTo(source, target);
  EXPECT_FALSE(small->CopySwap->Visible()) << "another sound size";
  ReleaseOver(source, target);
  EXPECT_EQ(small->SoundList->Data, before);
  EXPECT_EQ(small->Modified + left->Modified, 0);
}

TEST_F(DragTest, CtrlPressedAfterTheLastMoveDecidesAtTheDrop) {
  TFBank* library = Open(Lib, "Lib");
  ShowAt(*library, 300, 150);
  SoundNode& occupied = *library->SoundList;
  occupied.BankType = Small;
  Fill(occupied, "Kept", 9);
  library->ScrollBar1Scroll(0);
  TPanel& source = *left->Panels[0];
  TPanel& target = *library->Panels[0];
  Press(source);
  MoveTo(source, target);
  MoveTo(source, target);
  EXPECT_EQ(library->CopySwap->Caption(), " Copy") << "a copy onto an occupied library slot is allowed";
  ReleaseOver(source, target, Qt::ControlModifier);  // a swap there is not
  EXPECT_EQ(GetSoundName(occupied), "Kept");
  EXPECT_EQ(occupied.BankType, Small);
  EXPECT_EQ(library->Modified, 0);
  EXPECT_FALSE(library->CopySwap->Visible());
}

TEST_F(DragTest, ALibraryShowsItsSoundsInTheirOwnTypesColours) {
  TFBank* library = Open(Lib, "Lib");
  ShowAt(*library, 300, 150);
  SoundNode& synth = *library->SoundList;
  synth.BankType = Synth;
  Fill(synth, "Lead", 1);
  SoundNode& narrow = *SoundAt(library->SoundList, 1);
  narrow.BankType = Narrow;
  Fill(narrow, "Pad", 2);
  library->ScrollBar1Scroll(0);
  EXPECT_EQ(library->Panels[0]->Color(), Synth->PanelColor);
  EXPECT_EQ(library->Panels[1]->Color(), Narrow->PanelColor);
  EXPECT_EQ(library->Panels[1]->Font().Color(), Narrow->PanelFontColor);
  EXPECT_EQ(library->Panels[1]->Caption(), "2.Pad       ") << "numbered by the library";
  if (auto shot = SaveFormScreenshot(*library, "bank_library_colours"))
    std::printf("screenshot: %s\n", shot->c_str());
}

class OpeningTest : public banktest::BankWindowFixture {
 protected:
  void SetUp() override {
    BankWindowFixture::SetUp();
    for (TSET* type : {Synth, Narrow}) {
      type->EditionWindows.Items.resize(2);
      for (int k = 0; k < 2; ++k) {
        editors.emplace_back(type->Name + std::to_string(k), type);
        type->EditionWindows.Items[static_cast<std::size_t>(k)].Window = &editors.back();
      }
    }
    SetActiveEditor(nullptr);
  }
  void TearDown() override {
    SetActiveEditor(nullptr);
    BankWindowFixture::TearDown();
  }
  void ShiftClick(TPanel& panel) {
    SendMouse(panel, QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton, Qt::LeftButton, Qt::ShiftModifier);
    SendMouse(panel, QEvent::MouseButtonRelease, {5, 5}, Qt::LeftButton, Qt::NoButton, Qt::ShiftModifier);
  }
  std::deque<FakeEditionWindow> editors;  // Synth0, Synth1, Narrow0, Narrow1
};

TEST_F(OpeningTest, ShiftClickOpensAnEmptySlotAsInitData) {
  TFBank* bank = Open(Synth, "Bank");
  SoundNode& node = *SoundAt(bank->SoundList, 2);
  node.Data.assign(16, 0x55);
  ShiftClick(*bank->Panels[2]);
  EXPECT_EQ(node.Empty, 0);
  EXPECT_EQ(std::vector<std::uint8_t>(node.Data.begin() + 10, node.Data.end()),
            std::vector<std::uint8_t>(6, 0))
      << "zeros after the name";
  EXPECT_EQ(GetSoundName(node), "INIT.DATA ");
  EXPECT_EQ(bank->Modified, 1) << "opening counts as a change";
  for (int k : {0, 1}) {
    EXPECT_EQ(editors[static_cast<std::size_t>(k)].Bound, &node);
    EXPECT_EQ(editors[static_cast<std::size_t>(k)].Owner, bank);
  }
  EXPECT_TRUE(editors[0].Shown) << "the type's first window";
  EXPECT_FALSE(editors[1].Shown);
  EXPECT_EQ(editors[0].Part, 0);
  EXPECT_EQ(editors[0].Group, 0);
  EXPECT_EQ(editors[0].Refills, 1);
  EXPECT_EQ(ActiveEditor(), &editors[0]);
  EXPECT_FALSE(editors[2].Bound) << "other types' windows are left alone";

  bank->EditSound(SoundAt(bank->SoundList, 0), &editors[1]);
  EXPECT_TRUE(editors[1].Shown) << "the window asked for";
  EXPECT_EQ(ActiveEditor(), &editors[1]);
}

TEST_F(OpeningTest, ALibrarySoundOpensInItsOwnTypesWindows) {
  TFBank* library = Open(Lib, "Lib");
  SoundNode& node = *SoundAt(library->SoundList, 1);
  node.BankType = Narrow;
  Fill(node, "Pad", 4);
  library->EditSound(&node, &editors[0]);  // a Synth window, as a navigator of Synth might pass
  EXPECT_FALSE(editors[0].Shown);
  EXPECT_TRUE(editors[2].Shown);
  EXPECT_EQ(editors[2].Bound, &node);
  EXPECT_EQ(ActiveEditor(), &editors[2]);
}

TEST_F(OpeningTest, ATypeWithoutEditionWindowsOpensNewName) {
  struct Case {
    TSET* type;
    int maxLength;
  };
  for (const Case c : {Case{Small, 16}, Case{Lib, 16}}) {
    TFBank* bank = Open(c.type, "Rename");
    SoundNode& node = *bank->SoundList;
    if (c.type == Small) Fill(node, "Old", 1);
    Names->Answer = "Renamed";
    ShiftClick(*bank->Panels[0]);
    ASSERT_EQ(Names->Asked.size(), 1u);
    EXPECT_EQ(Names->Asked[0].second, c.maxLength);
    EXPECT_EQ(GetSoundName(node), c.type == Lib ? "INIT.DATA" : "Renamed");
    Names->Asked.clear();
  }
  // A name kept in the data: as long as its field.
  Synth->EditionWindows.Items.clear();
  TFBank* synth = Open(Synth, "Synth");
  Fill(*synth->SoundList, "Old", 1);
  Names->Answer = "Longer than ten";
  ShiftClick(*synth->Panels[0]);
  ASSERT_EQ(Names->Asked.size(), 1u);
  EXPECT_EQ(Names->Asked[0], (std::pair<std::string, int>{"Old       ", 10}));
  EXPECT_EQ(synth->Panels[0]->Caption(), "1.Longer tha");
  Names->Answer.reset();
  ShiftClick(*synth->Panels[0]);
  EXPECT_EQ(GetSoundName(*synth->SoundList), "Longer tha") << "Cancel keeps the name";
}

TEST_F(OpeningTest, ReturnKeepsTheBankOnCloseAndOnATypeChange) {
  TFBank* bank = Open(Synth, "Edited");
  ShiftClick(*bank->Panels[0]);
  ASSERT_EQ(bank->Modified, 1);
  SoundNode* list = bank->SoundList.get();

  SelectComboText("Narrow", *bank->SynthName);
  EXPECT_EQ(Confirm->Requests.size(), 1u);
  EXPECT_EQ(bank->BankType, Synth);
  EXPECT_EQ(bank->SoundList.get(), list);
  EXPECT_EQ(bank->SynthName->Text(), "Synth") << "the choice shows the bank's type again";
  EXPECT_TRUE(editors[0].Shown);

  bank->Close();
  EXPECT_TRUE(bank->Visible());
  EXPECT_EQ(BankWindowTable[1], bank);
  EXPECT_EQ(bank->SoundList.get(), list);
  EXPECT_EQ(bank->Modified, 1);

  Confirm->Answer = ConfirmDialog::kConfirmResult;
  TGuarded<TFBank> closing = bank;
  bank->Close();
  EXPECT_EQ(BankWindowTable[1], nullptr);
  EXPECT_FALSE(editors[0].Shown);
  EXPECT_EQ(editors[0].Bound, nullptr) << "no edition window keeps a freed sound";
  EXPECT_TRUE(closing) << "released after the event";
  QCoreApplication::sendPostedEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(closing);
}

TEST_F(TFBankTest, GoToBankActsOnlyOnAWindowStillOpen) {
  TFBank* first = Open(Synth, "First", false);
  TFBank* second = Open(Narrow, "Second", false);
  first->BankList->OnDropDown(first->BankList);
  ASSERT_EQ(first->BankList->Items().Count(), 2);
  second->SetWindowMinimized(true);
  first->BankList->SetItemIndex(1);
  first->BankList->OnChange(first->BankList);
  EXPECT_FALSE(second->WindowMinimized());

  Confirm->Answer = ConfirmDialog::kConfirmResult;
  ASSERT_TRUE(CloseBankWindow(second));
  first->BankList->OnChange(first->BankList);  // the list still names the closed window
  SUCCEED();
}

TEST_F(TFBankTest, ASnapshotComesBackIntoBankWindows) {
  TFBank* bank = Open(Synth, "Saved");
  Fill(*SoundAt(bank->SoundList, 5), "Keys", 7);
  bank->MoveWindow(40, 60);
  bank->SetFileName("/Banks/Saved.BNK");
  TFBank* minimized = Open(Narrow, "Minimized");
  minimized->SetWindowMinimized(true);
  banktest::TempFolder folder;
  const std::string path = folder.File("bank.snp");
  SaveSnapshot(path);
  ASSERT_TRUE(CloseBankWindow(bank));
  ASSERT_TRUE(CloseBankWindow(minimized));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  LoadSnapshot(path);
  auto* restored = dynamic_cast<TFBank*>(BankWindowTable[1]);
  ASSERT_NE(restored, nullptr);
  EXPECT_TRUE(restored->Visible());
  EXPECT_EQ(restored->Caption(), "Saved - /banks/saved.bnk");
  EXPECT_EQ(restored->Left(), 40);
  EXPECT_EQ(restored->Top(), 60);
  EXPECT_EQ(restored->SynthName->Text(), "Synth");
  EXPECT_FALSE(restored->NamesVisible());
  EXPECT_EQ(restored->Panels[5]->Caption(), "6.Keys      ");
  EXPECT_FALSE(restored->WindowMinimized());
  auto* second = dynamic_cast<TFBank*>(BankWindowTable[2]);
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(second->WindowMinimized()) << "laying the window out keeps the stored state";
  EXPECT_EQ(second->ClientWidth(), 290);
}

TEST_F(TFBankTest, ACommandLineBankOpensInARealWindowOnItsGrid) {
  auto list = NewSoundList(*Narrow);
  Fill(*SoundAt(list, 3), "Organ", 5);
  banktest::TempFolder folder;
  const std::string path = folder.File("Organ.BNK");
  ASSERT_TRUE(SaveBankFile(path, "Organs", *Narrow, list.get(), nullptr));

  auto* bank = dynamic_cast<TFBank*>(BankWindowTable[TakeFreeBankSlot()]);
  ASSERT_NE(bank, nullptr);
  ASSERT_TRUE(OpenCommandLineBank(path, bank));
  EXPECT_TRUE(bank->Visible());
  EXPECT_EQ(bank->BankType, Narrow);
  EXPECT_EQ(bank->setname->Text(), "Organs");
  EXPECT_EQ(bank->SynthName->Text(), "Narrow");
  EXPECT_FALSE(bank->NamesVisible()) << "the grid is shown";
  ASSERT_NE(bank->PanelShowing(3), nullptr);
  EXPECT_EQ(bank->PanelShowing(3)->Caption(), "C 3.Organ     ");
}

}  // namespace
