// A journey through the program's windows as start-up makes them: a new bank from the shipped
// bank types, "&Sounds", a Shift-click that renames a sound, and closing with the question.
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/bank/TFBank.h"
#include "app/bank/bank_window_services.h"
#include "app/dialogs/TFDataname.h"
#include "app/dialogs/TFHint.h"
#include "app/dialogs/TFImport.h"
#include "app/menu/TFMenu.h"
#include "app/multicopy/TFMcopy.h"
#include "app/windows/program_windows.h"
#include "core/banktype/TSLIST.h"
#include "core/banktype/banktype_file.h"
#include "core/common/confirm.h"
#include "core/params/name_chars.h"
#include "core/settings/bank_cascade.h"
#include "core/sounds/sound_list.h"
#include "core/sounds/sound_names.h"
#include "core/startup/new_bank_window.h"
#include "platform/classlib/base/application.h"
#include "platform/classlib/controls/TButton.h"
#include "platform/classlib/controls/TEdit.h"
#include "platform/classlib/controls/TPanel.h"
#include "platform/classlib/forms/screenshot.h"
#include "platform/classlib/menus/TMenuItem.h"
#include "widget_test_support.h"

namespace {

TEST(BankJourney, NewBankSoundsRenameAndCloseWithTheQuestion) {
  Application->Title = "Patchwright 1.3.0";
  CreateProgramWindows();
  BankTypes = std::make_unique<TSLIST>();
  const char* bin = std::getenv("PW_BIN_DIR");
  ASSERT_NE(bin, nullptr);
  ASSERT_GT(LoadBankTypes(std::string(bin) + "/PWUSER.INI", *BankTypes).Added, 0);
  ResetBankCascade();
  BankWindowTable.Clear();

  auto* bank = dynamic_cast<TFBank*>(NewBankWindow());
  ASSERT_NE(bank, nullptr) << "start-up's factory makes real bank windows";
  EXPECT_EQ(bank->Left(), 10);
  Activate(*bank);
  TSET* type = FirstBankType(*BankTypes);
  EXPECT_EQ(bank->BankType, type) << "the first activation chooses a type";
  EXPECT_EQ(bank->BankName(), "Bank0");
  EXPECT_EQ(bank->Caption(), "Bank0 - ");

  bank->Sounds1->Click();
  EXPECT_FALSE(bank->NamesVisible());
  ASSERT_NE(FHint, nullptr);
  EXPECT_TRUE(FHint->Visible()) << "the usage hint of the grid";

  int maxLength = -1;
  int answer = ConfirmDialog::kReturnResult;
  Services().modal->OnModal([&](TForm& form) {
    if (auto* dialog = dynamic_cast<TFDataname*>(&form)) {
      maxLength = dialog->Name->MaxLength();
      dialog->Name->SetText("Mine");
      if (auto shot = SaveFormScreenshot(*dialog, "bank_new_name"))
        std::printf("screenshot: %s\n", shot->c_str());
      dialog->Ok->Click();
    } else {
      form.SetModalResult(answer);
    }
  });
  TPanel& panel = *bank->Panels[0];
  SendMouse(panel, QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton, Qt::LeftButton, Qt::ShiftModifier);
  SendMouse(panel, QEvent::MouseButtonRelease, {5, 5}, Qt::LeftButton, Qt::NoButton, Qt::ShiftModifier);
  const int nameLength = GetNameLength(*type);
  EXPECT_EQ(maxLength, nameLength > 0 ? nameLength : 16);
  EXPECT_EQ(GetSoundName(*bank->SoundList).substr(0, 4), "Mine");
  EXPECT_NE(panel.Caption().find("Mine"), std::string::npos);
  EXPECT_EQ(bank->Modified, 1);

  bank->Close();
  EXPECT_TRUE(bank->Visible()) << "Return keeps the bank";
  EXPECT_EQ(BankWindowTable[1], bank);
  answer = ConfirmDialog::kConfirmResult;
  bank->Close();
  EXPECT_EQ(BankWindowTable[1], nullptr);
  EXPECT_FALSE(FHint->Visible()) << "the hint goes with the bank";
  EXPECT_EQ(Services().modal->Shown(), (std::vector<std::string>{"FDataname", "FConf", "FConf"}));

  ReleaseWindowServices();
  BankTypes.reset();
}

TEST(BankJourney, TheStoredBankTypeIsKeptUntilAWindowAsksForIt) {
  Application->Title = "Patchwright 1.3.0";
  const ProgramWindows windows = CreateProgramWindows();
  BankTypes = std::make_unique<TSLIST>();
  ASSERT_GT(LoadBankTypes(std::string(std::getenv("PW_BIN_DIR")) + "/PWUSER.INI", *BankTypes).Added, 1);
  const std::string stored = BankTypes->Strings(BankTypes->Count() - 1);
  LastBankTypeName = stored;
  const ProgramSettingsWindows settings(windows);
  EXPECT_EQ(settings.Current().LastBankType, stored) << "no window asked for it";

  BankWindowTable.Clear();
  auto* bank = dynamic_cast<TFBank*>(NewBankWindow());
  ASSERT_NE(bank, nullptr);
  Activate(*bank);
  EXPECT_EQ(bank->BankType->Name, stored) << "a new bank starts with the stored type";
  EXPECT_TRUE(LastBankTypeName.empty()) << "turned into the main window's type once";
  EXPECT_EQ(settings.Current().LastBankType, stored);

  ReleaseWindowServices();
  BankTypes.reset();
}

// The commands reach the program's own windows: its import dialog, Multi Copy and the main
// window's media player.
TEST(BankJourney, CommandsUseTheProgramsWindows) {
  const ProgramWindows windows = CreateProgramWindows();
  BankTypes = std::make_unique<TSLIST>();
  ASSERT_GT(LoadBankTypes(std::string(std::getenv("PW_BIN_DIR")) + "/PWUSER.INI", *BankTypes).Added, 0);
  BankWindowTable.Clear();
  auto* bank = dynamic_cast<TFBank*>(NewBankWindow());
  ASSERT_NE(bank, nullptr);
  bank->SetBankType(FindBankType("Roland D-50 patches", *BankTypes));
  const std::string dump =
      std::string(std::getenv("PW_SOURCE_DIR")) + "/../shared/fixtures/sysex/roland-d50-testbank.syx";
  Services().modal->OnModal([&](TForm& form) {
    if (&form != FImport) return;
    Services().fileDialogs->Push(FileDialogAnswer{dump, 1});
    FImport->chooseimportClick(FImport->Chooseimport);
  });
  Services().modal->Answer("FMcopy", mrCancel);
  bank->Import->Click();
  bank->MCopy->Click();
  EXPECT_EQ(Services().modal->Shown(), (std::vector<std::string>{"FImport", "FMcopy"}));
  const TFMcopy* multiCopy = nullptr;
  for (int i = 0; i < Application->ComponentCount(); ++i)
    if (auto* form = dynamic_cast<TFMcopy*>(Application->Components(i))) multiCopy = form;
  ASSERT_NE(multiCopy, nullptr);
  EXPECT_EQ(multiCopy->CallingBank, bank);
  EXPECT_EQ(FImport->Owner(), Application) << "the window start-up made";
  EXPECT_EQ(GetSoundName(*bank->SoundList), "Fantasia          ");
  EXPECT_EQ(&CurrentBankWindowServices().MediaPlayer(), windows.Menu->mPlayer);

  bank->Modified = 0;
  ReleaseWindowServices();
  BankTypes.reset();
}

}  // namespace
