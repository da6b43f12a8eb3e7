// The Multi Copy window: its design, the activation work done once per showing, the sources and
// sound lists as the user drives them, the scroll positions each command leaves, the delete keys,
// a stale destination type that "&Go ..." refuses, and a new file chosen and written.
#include "app/multicopy/TFMcopy.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/bank/TFBank.h"
#include "app/controls/TCombobox2.h"
#include "app/multicopy/TFFormat.h"
#include "app/multicopy/format_chooser.h"
#include "app/multicopy/format_window_chooser.h"
#include "app/multicopy/multi_copy_destinations.h"
#include "platform/classlib/controls/TButton.h"
#include "platform/classlib/controls/TCheckBox.h"
#include "platform/classlib/controls/TEdit.h"
#include "platform/classlib/controls/TGroupBox.h"
#include "platform/classlib/controls/TLabel.h"
#include "platform/classlib/controls/TListBox.h"
#include "platform/classlib/controls/TPanel.h"
#include "platform/classlib/controls/TRadioGroup.h"
#include "platform/classlib/forms/application_forms.h"
#include "platform/classlib/forms/screen.h"
#include "platform/classlib/forms/screenshot.h"
#include "platform/classlib/graphics/cursors.h"
#include "tests/app/multicopy/multi_copy_fixture.h"
#include "widget_test_support.h"

namespace {

// Answers every foreign file with one format.
class AnsweringChooser : public FormatChooser {
 public:
  explicit AnsweringChooser(const ImportFormat* format) : format_(format) {}
  const ImportFormat* ChooseFormat(const std::string& fileName) override {
    Asked.push_back(fileName);
    return format_;
  }
  std::vector<std::string> Asked;

 private:
  const ImportFormat* format_;
};

class McopyWindowTest : public mcopytest::MultiCopyFixture {
 protected:
  void SetUp() override {
    MultiCopyFixture::SetUp();
    form = MakeForm<TFMcopy>(*Application);
  }
  void TearDown() override {
    DestroyApplicationForms();
    SetFormatChooser(nullptr);
    MultiCopyFixture::TearDown();
  }
  void Shoot(const std::string& name) {
    if (auto shot = SaveFormScreenshot(*form, name)) std::printf("screenshot: %s\n", shot->c_str());
  }
  static void Choose(TCombobox2& combo, int index) {
    combo.SetItemIndex(index);
    combo.OnChange(&combo);
  }
  static void Unselect(TListBox& list) {
    for (int i = 0; i < list.Items().Count(); ++i) list.SetSelected(i, false);
  }
  static void Press(TWinControl& control, char key) { control.OnKeyPress(&control, key); }
  // Two banks open, the calling one holding Synth sounds, the other Small ones, all gathered.
  void GatherTwoBanks() {
    form->CallingBank = Open(Synth, "Keys", {"Piano", "Organ", "Piano"});
    Open(Small, "Basses", {"Fretless", "Slap"});
    ShowAt(*form, 0, 0);
    form->WindowsClick(form->Windows);
    form->ToSelectClick(form->ToSelect);
  }
  std::vector<std::string> Items(TListBox& list) {
    std::vector<std::string> items;
    for (int i = 0; i < list.Items().Count(); ++i) items.push_back(list.Items().Strings(i));
    return items;
  }

  TFMcopy* form = nullptr;
  TempFolder folder;
};

TEST_F(McopyWindowTest, TheWindowAsDesigned) {
  EXPECT_EQ(form->Caption(), "Multi Copy");
  EXPECT_EQ(form->ClientWidth(), 528);
  EXPECT_EQ(form->HorzScrollBar().Range(), 995);
  EXPECT_EQ(form->HorzScrollBar().Increment(), 16);
  EXPECT_EQ(form->HelpContext(), 11);
  EXPECT_EQ(form->BorderIcons(), biSystemMenu | biMaximize);
  EXPECT_EQ(form->CommonSoundSize, 0);
  EXPECT_EQ(form->Confirm->Caption(), "&Go ...");
  EXPECT_TRUE(form->Confirm->Default());
  EXPECT_EQ(form->Confirm->ModalResult(), mrOk);
  EXPECT_FALSE(form->Confirm->Enabled());
  EXPECT_TRUE(form->IncludeBtn->Enabled());
  EXPECT_TRUE(form->IncAllBtn->Enabled());
  EXPECT_FALSE(form->ExcludeBtn->Enabled());
  EXPECT_FALSE(form->ExAllBtn->Enabled());
  EXPECT_TRUE(form->Double->Checked());
  EXPECT_FALSE(form->Destination->Visible());
  EXPECT_EQ(form->Destination->ItemIndex(), 0);
  for (TGroupBox* box : {form->Box1, form->Box2, form->Box3}) EXPECT_FALSE(box->Visible());
  EXPECT_EQ(form->bankopen->Title, "File selection");
  EXPECT_EQ(form->SaveDialog1->Title, "Choose a destination file name");
  form->HelpClick(form->Helpb);
  ASSERT_EQ(Services().help->requests.size(), 1u);
}

TEST_F(McopyWindowTest, TheActivationWorkRunsOncePerShowing) {
  auto chooser = std::make_unique<AnsweringChooser>(SynthFormat);
  AnsweringChooser* asked = chooser.get();
  SetFormatChooser(std::move(chooser));
  ShowAt(*form, 0, 0);
  EXPECT_EQ(Items(*form->Windlist).size(), 0u);
  ASSERT_EQ(form->DevList->Items().Count(), 5);  // All Devices, then the four that are no library
  EXPECT_EQ(form->DevList->Items().Strings(0), "All Devices");
  EXPECT_EQ(form->DevList->ItemIndex(), 0);
  EXPECT_TRUE(form->ImportList->Visible());
  Choose(*form->DevList, 4);
  std::ofstream(folder.File("dump.syx")) << "F0 F7";
  Services().fileDialogs->Push(FileDialogAnswer{folder.File("dump.syx"), 1});
  form->ImportClick(form->Import);
  EXPECT_EQ(asked->Asked, std::vector<std::string>{folder.File("dump.syx")});
  // Coming back from its own dialog activates the window again: nothing is undone.
  form->FormActivate(form);
  EXPECT_EQ(form->DevList->ItemIndex(), 4);
  EXPECT_EQ(form->ImportList->Items().Count(), 1);
  // The next showing starts again, with the files kept.
  form->Close();
  ShowAt(*form, 0, 0);
  EXPECT_EQ(form->DevList->ItemIndex(), 0);
  EXPECT_EQ(form->ImportList->Items().Count(), 1);
}

TEST_F(McopyWindowTest, AForeignFileIsKeptWithTheFormatConfirmedInTheFormatChooser) {
  TFFormat* chooser = MakeForm<TFFormat>(*Application);
  SetFormatChooser(std::make_unique<FormatWindowChooser>(*chooser));
  ShowAt(*form, 0, 0);
  const std::string file = folder.File("dump.syx");
  std::ofstream(file) << "F0 F7";
  std::vector<std::string> shownNames;
  bool keep = true;
  Services().modal->OnModal([&](TForm& modal) {
    auto& format = dynamic_cast<TFFormat&>(modal);
    shownNames.push_back(format.FileName->Caption());
    format.FormActivate(&format);
    Click(keep ? *format.Confirm : *format.Cancel);
  });
  Services().fileDialogs->Push(FileDialogAnswer{file, 1});
  form->ImportClick(form->Import);
  ASSERT_EQ(form->ImportList->Items().Count(), 1);
  // "Do not keep this file": nothing is added, though a format was confirmed the time before.
  keep = false;
  Services().fileDialogs->Push(FileDialogAnswer{file, 1});
  form->ImportClick(form->Import);
  EXPECT_EQ(form->ImportList->Items().Count(), 1);
  EXPECT_EQ(shownNames, (std::vector<std::string>{file, file}));
  form->ToSelectClick(form->ToSelect);
  EXPECT_EQ(form->SelectList->Items().Count(), 0);  // five bytes hold no 16-byte sound
}

TEST_F(McopyWindowTest, GatheringAndMovingScrollToWhatComesNext) {
  GatherTwoBanks();
  EXPECT_EQ(Items(*form->Windlist), (std::vector<std::string>{"Basses", "Keys"}));
  EXPECT_EQ(form->SelectList->Items().Count(), 5);
  EXPECT_EQ(form->NbSounds1->Caption(), "5");
  EXPECT_EQ(form->HorzScrollBar().Position(), 224);
  EXPECT_TRUE(form->SelectList->Selected(0));
  Shoot("multi_copy_lists");

  form->IncAllBtnClick(form->IncAllBtn);
  // "No double": the second Piano of Keys stays behind.
  EXPECT_EQ(Items(*form->SelectList), std::vector<std::string>{"Piano      (Synth)"});
  EXPECT_EQ(form->nbSounds2->Caption(), "4");
  // 480, as far as the range lets the view go.
  EXPECT_EQ(form->HorzScrollBar().Position(), 995 - 528);
  EXPECT_TRUE(form->Destination->Visible());
  EXPECT_TRUE(form->Box1->Visible());
  EXPECT_TRUE(form->ExAllBtn->Enabled());
  EXPECT_EQ(form->CommonSoundSize, 0);  // Synth and Small sounds
  form->DBankListDropDown(form->DBankList);
  EXPECT_EQ(Items(*form->Windlist).size(), 2u);
  ASSERT_EQ(form->DBankList->Items().Count(), 1);
  EXPECT_EQ(form->DBankList->Items().Strings(0), "Lib");
  Shoot("multi_copy_target");

  form->CSelectClick(form->CSelect);
  EXPECT_EQ(form->HorzScrollBar().Position(), 0);
  EXPECT_FALSE(form->IncludeBtn->Enabled());
  Shoot("multi_copy_sources");

  form->ExcAllBtnClick(form->ExAllBtn);
  EXPECT_EQ(form->SelectList->Items().Count(), 4);
  EXPECT_FALSE(form->Destination->Visible());
  EXPECT_EQ(form->HorzScrollBar().Position(), 224);
}

TEST_F(McopyWindowTest, AFileThatCannotBeOpenedLeavesCursorAndProgressAsAfterANormalEnd) {
  form->CallingBank = Open(Synth, "Keys", {"Piano"});
  ShowAt(*form, 0, 0);
  const std::string file = folder.File("gone.bnk");
  std::ofstream(file) << "soon gone";
  Services().fileDialogs->Push(FileDialogAnswer{file, 1});
  form->FilesClick(form->Files);
  ASSERT_EQ(form->banklist->Items().Count(), 1);
  std::filesystem::remove(file);
  form->AddCurrentClick(form->AddCurrent);
  EXPECT_THROW(form->ToSelectClick(form->ToSelect), EFOpenError);
  EXPECT_EQ(Screen().Cursor(), crDefault);
  EXPECT_FALSE(Progress->Visible());
  EXPECT_EQ(form->SelectList->Items().Count(), 0);
  // Without the missing file the calling bank's sound is gathered.
  form->banklist->SetItemIndex(0);
  Press(*form->banklist, 8);
  form->ToSelectClick(form->ToSelect);
  EXPECT_EQ(Items(*form->SelectList), std::vector<std::string>{"Piano      (Synth)"});
}

TEST_F(McopyWindowTest, ShownFromABankWindowWithItAsTheCallingBank) {
  BankWindow* keys = Open(Synth, "Keys", {"Piano"});
  Services().modal->OnModal([&](TForm& shown) {
    ASSERT_EQ(&shown, form);
    form->AddCurrentClick(form->AddCurrent);
    EXPECT_EQ(Items(*form->Windlist), std::vector<std::string>{"Keys"});
    form->QuitClick(form->Quit);
  });
  form->ShowFor(*keys);
  EXPECT_EQ(form->CallingBank, keys);
}

TEST_F(McopyWindowTest, IncludeAllShowsAGaugeAboveAHundredSounds) {
  for (int bank = 0; bank < 4; ++bank) {
    std::vector<std::string> names;
    for (int k = 0; k < 32; ++k) names.push_back("B" + std::to_string(bank) + "S" + std::to_string(k));
    Open(Synth, "Bank" + std::to_string(bank), names);
  }
  ShowAt(*form, 0, 0);
  form->WindowsClick(form->Windows);
  form->ToSelectClick(form->ToSelect);
  ASSERT_EQ(form->SelectList->Items().Count(), 128);
  form->IncAllBtnClick(form->IncAllBtn);
  EXPECT_EQ(Progress->Text(), "Selecting sounds ...");
  EXPECT_EQ(Progress->Max(), 128);
  EXPECT_EQ(Progress->Step(), 10);
  EXPECT_EQ(Progress->Position(), 120);  // the gauge moves every ten sounds
  EXPECT_FALSE(Progress->Visible());
  EXPECT_EQ(form->DstList->Items().Count(), 128);
}

TEST_F(McopyWindowTest, TheDeleteKeysNeedACurrentItem) {
  GatherTwoBanks();
  form->SelectList->SetItemIndex(-1);
  Press(*form->SelectList, 8);
  EXPECT_EQ(form->SelectList->Items().Count(), 5);
  form->SelectList->SetItemIndex(4);
  Press(*form->SelectList, '.');
  EXPECT_EQ(form->SelectList->Items().Count(), 4);
  EXPECT_EQ(form->NbSounds1->Caption(), "4");

  form->SelectList->SetSelected(0, true);
  form->IncludeBtnClick(form->IncludeBtn);
  ASSERT_EQ(form->DstList->Items().Count(), 1);
  EXPECT_TRUE(form->Destination->Visible());
  form->DstList->SetItemIndex(0);
  Press(*form->DstList, 8);
  EXPECT_EQ(form->DstList->Items().Count(), 0);
  EXPECT_FALSE(form->Destination->Visible());
  EXPECT_FALSE(form->Confirm->Enabled());

  Press(*form->Windlist, 12);  // no current item in the source list
  EXPECT_EQ(form->Windlist->Items().Count(), 2);
}

TEST_F(McopyWindowTest, AStaleTypePickedWithTheKeyboardIsRefused) {
  GatherTwoBanks();
  // Piano, Organ and Piano of Keys: all 16-byte sounds.
  form->Double->SetChecked(false);
  Unselect(*form->SelectList);
  for (int i : {2, 3, 4}) form->SelectList->SetSelected(i, true);
  form->IncludeBtnClick(form->IncludeBtn);
  ASSERT_EQ(form->CommonSoundSize, 16);
  form->DBankListDropDown(form->DBankList);
  ASSERT_EQ(Items(*form->Windlist).size(), 2u);
  ASSERT_EQ(form->DBankList->Items().Strings(3), "Synth");
  Choose(*form->DBankList, 3);
  form->BankName->SetText("Mine");
  EXPECT_TRUE(form->Confirm->Enabled());

  // A Small sound joins: the choice is cleared, and Synth picked again from the old items does
  // not fit any more.
  Unselect(*form->SelectList);
  form->SelectList->SetSelected(0, true);
  form->IncludeBtnClick(form->IncludeBtn);
  EXPECT_EQ(form->CommonSoundSize, 0);
  EXPECT_EQ(form->DBankList->ItemIndex(), -1);
  Choose(*form->DBankList, 3);
  EXPECT_FALSE(form->Confirm->Enabled());
  form->ConfirmClick(form->Confirm);
  EXPECT_EQ(BankWindowTable[3], nullptr);
  EXPECT_EQ(form->DstList->Items().Count(), 4);
}

TEST_F(McopyWindowTest, ANewFileChosenAndWritten) {
  GatherTwoBanks();
  Unselect(*form->SelectList);
  form->SelectList->SetSelected(2, true);
  form->IncludeBtnClick(form->IncludeBtn);
  form->Destination->SetItemIndex(1);
  EXPECT_TRUE(form->Box2->Visible());
  const std::string file = folder.File("Gathered.BNK");
  Services().fileDialogs->Push(FileDialogAnswer{file, 1});
  form->ChooseClick(form->Choose);
  EXPECT_EQ(form->NewFileName(), file);
  form->FileSetListDropDown(form->FileSetList);
  const int sixty = 2;  // Lib, Other, Sixty, Synth
  ASSERT_EQ(form->FileSetList->Items().Strings(sixty), "Sixty");
  Choose(*form->FileSetList, sixty);
  EXPECT_EQ(form->SaveDialog1->FilterIndex, IndexOfBankType(Sixty, *BankTypes) + 2);
  ASSERT_TRUE(form->Confirm->Enabled());
  form->ConfirmClick(form->Confirm);
  EXPECT_TRUE(std::filesystem::exists(file));
  EXPECT_EQ(form->DstList->Items().Count(), 0);
  EXPECT_EQ(form->SelectList->Items().Count(), 0);
  EXPECT_FALSE(Progress->Visible());
  EXPECT_EQ(Progress->Text(), "Please wait ...");
}

TEST_F(McopyWindowTest, GoIntoANewBankWindowShowsItsGrid) {
  auto plain = SetBankWindowFactory(std::make_unique<TFBankFactory>());
  form->CallingBank = nullptr;
  ShowAt(*form, 0, 0);
  PickedList sounds = Numbered(Synth, "Snd", 3);
  // The sounds come from a gathered file in real use; here they are put in the selection.
  const std::string file = folder.File("three.bnk");
  {
    SoundList chain = ChainPicked(sounds);
    ASSERT_TRUE(SaveBankFile(file, "Three", *Synth, chain.get(), nullptr));
  }
  Services().fileDialogs->Push(FileDialogAnswer{file, 1});
  form->FilesClick(form->Files);
  form->ToSelectClick(form->ToSelect);
  form->IncAllBtnClick(form->IncAllBtn);  // 3 sounds and 29 empty slots, all of a name: 4 move
  form->DBankListDropDown(form->DBankList);
  Choose(*form->DBankList, 3);  // Lib, Other, Sixty, Synth
  form->BankName->SetText("Gathered");
  ASSERT_TRUE(form->Confirm->Enabled());
  form->ConfirmClick(form->Confirm);
  auto* bank = dynamic_cast<TFBank*>(BankWindowTable[1]);
  ASSERT_NE(bank, nullptr);
  EXPECT_TRUE(bank->Visible());
  EXPECT_EQ(bank->BankType, Synth);
  EXPECT_EQ(bank->BankName(), "Gathered");
  EXPECT_FALSE(bank->Names->Visible());
  EXPECT_EQ(CountFilledSounds(bank->SoundList.get(), nullptr), 3);
  EXPECT_EQ(form->DstList->Items().Count(), 0);
  CloseBankWindow(bank);
  SetBankWindowFactory(std::move(plain));
}

}  // namespace
