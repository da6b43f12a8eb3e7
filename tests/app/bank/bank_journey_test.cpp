// A journey through the program's windows as start-up makes them: a new bank from the shipped
// bank types, "&Sounds", a Shift-click that renames a sound, and closing with the question.
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/bank/TFBank.h"
#include "app/windows/program_windows.h"
#include "core/banktype/TSLIST.h"
#include "core/banktype/banktype_file.h"
#include "core/common/confirm.h"
#include "core/settings/bank_cascade.h"
#include "core/sounds/sound_list.h"
#include "core/sounds/sound_names.h"
#include "core/startup/new_bank_window.h"
#include "platform/classlib/base/application.h"
#include "platform/classlib/controls/TPanel.h"
#include "platform/classlib/menus/TMenuItem.h"
#include "tests/app/bank/bank_window_fixture.h"
#include "widget_test_support.h"

namespace {

TEST(BankJourney, NewBankSoundsRenameAndCloseWithTheQuestion) {
  Application->Title = "Patchwright 1.3.0";
  CreateProgramWindows();
  BankTypes = std::make_unique<TSLIST>();
  const char* bin = std::getenv("PW_BIN_DIR");
  ASSERT_NE(bin, nullptr);
  ASSERT_GT(LoadBankTypes(std::string(bin) + "/PWUSER.INI", *BankTypes).Added, 0);
  auto services = std::make_unique<banktest::RecordingBankServices>();
  banktest::RecordingBankServices& names = *services;
  auto previous = SetBankWindowServices(std::move(services));
  ResetBankCascade();
  BankWindowTable.Clear();

  auto* bank = dynamic_cast<TFBank*>(NewBankWindow());
  ASSERT_NE(bank, nullptr) << "start-up's factory makes real bank windows";
  EXPECT_EQ(bank->Left(), 10);
  Activate(*bank);
  EXPECT_EQ(bank->BankType, FirstBankType(*BankTypes)) << "the first activation chooses a type";
  EXPECT_EQ(bank->BankName(), "Bank0");
  EXPECT_EQ(bank->Caption(), "Bank0 - ");

  bank->Sounds1->Click();
  EXPECT_FALSE(bank->NamesVisible());
  EXPECT_EQ(names.Hints, std::vector<int>{2}) << "the usage hint of the grid";
  TPanel& panel = *bank->Panels[0];
  names.Answer = "Mine";
  SendMouse(panel, QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton, Qt::LeftButton, Qt::ShiftModifier);
  SendMouse(panel, QEvent::MouseButtonRelease, {5, 5}, Qt::LeftButton, Qt::NoButton, Qt::ShiftModifier);
  ASSERT_EQ(names.Asked.size(), 1u);
  EXPECT_EQ(GetSoundName(*bank->SoundList).substr(0, 4), "Mine");
  EXPECT_NE(panel.Caption().find("Mine"), std::string::npos);
  EXPECT_EQ(bank->Modified, 1);

  Services().modal->Answer("FConf", ConfirmDialog::kReturnResult);
  bank->Close();
  EXPECT_TRUE(bank->Visible()) << "Return keeps the bank";
  EXPECT_EQ(BankWindowTable[1], bank);
  Services().modal->Answer("FConf", ConfirmDialog::kConfirmResult);
  bank->Close();
  EXPECT_EQ(BankWindowTable[1], nullptr);
  EXPECT_EQ(Services().modal->Shown(), (std::vector<std::string>{"FConf", "FConf"}));

  SetBankWindowServices(std::move(previous));
  ReleaseWindowServices();
  BankTypes.reset();
}

TEST(BankJourney, TheStoredBankTypeIsKeptUntilAWindowAsksForIt) {
  Application->Title = "Patchwright 1.3.0";
  const ProgramWindows windows = CreateProgramWindows();
  BankTypes = std::make_unique<TSLIST>();
  ASSERT_GT(LoadBankTypes(std::string(std::getenv("PW_BIN_DIR")) + "/PWUSER.INI", *BankTypes).Added, 1);
  auto previous = SetBankWindowServices(std::make_unique<PlainBankWindowServices>());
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

  SetBankWindowServices(std::move(previous));
  ReleaseWindowServices();
  BankTypes.reset();
}

}  // namespace
