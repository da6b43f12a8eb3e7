// Pictures of the bank window for a person to look at: the header, the grid of every shipped bank
// type (one of them scrolled), written when PW_SCREENSHOT_DIR names a folder.
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/bank/TFBank.h"
#include "app/bank/bank_rules.h"
#include "core/banktype/TSLIST.h"
#include "core/banktype/banktype_file.h"
#include "core/sounds/sound_list.h"
#include "core/sounds/sound_names.h"
#include "platform/classlib/controls/TPanel.h"
#include "platform/classlib/controls/TScrollBar.h"
#include "platform/classlib/forms/screenshot.h"
#include "tests/app/bank/bank_window_fixture.h"
#include "widget_test_support.h"

namespace {

class BankScreenshots : public banktest::BankWindowFixture {
 protected:
  void SetUp() override {
    BankWindowFixture::SetUp();
    const char* bin = std::getenv("PW_BIN_DIR");
    ASSERT_NE(bin, nullptr);
    const BankTypeLoadReport report = LoadBankTypes(std::string(bin) + "/PWUSER.INI", *BankTypes);
    ASSERT_GT(report.Added, 0);
  }
  void Shoot(TFBank& bank, const std::string& name) {
    ShowAt(bank, 0, 0);
    if (auto shot = SaveFormScreenshot(bank, name)) std::printf("screenshot: %s\n", shot->c_str());
  }
  static void NameSounds(TFBank& bank, int count) {
    int k = 0;
    for (SoundNode* node = bank.SoundList.get(); node && k < count; node = node->Next.get(), ++k) {
      node->Empty = 0;
      SetSoundName(*node, "Sound " + std::to_string(k + 1));
    }
  }
};

TEST_F(BankScreenshots, TheHeader) {
  TFBank* bank = Open(FindBankType("Roland D-50 patches", *BankTypes), "Bank0", false);
  ASSERT_NE(bank, nullptr);
  bank->SetFileName("/home/user/banks/D50-Factory.BNK");
  EXPECT_EQ(bank->Height(), 132);
  Shoot(*bank, "bank_header");
}

TEST_F(BankScreenshots, TheShippedTypesGrids) {
  int shot = 0;
  for (int i = 0; i < BankTypes->Count(); ++i) {
    TSET* type = BankTypes->Objects(i);
    if (type == Synth || type == Narrow || type == Small || type == Lib || type->IsLibrary) continue;
    TFBank* bank = Open(type, type->Name);
    ASSERT_NE(bank, nullptr);
    NameSounds(*bank, 6);
    bank->ScrollBar1Scroll(0);
    std::string file = "bank_grid_" + std::to_string(++shot);
    Shoot(*bank, file);
    if (bank->ScrollBar1->Visible()) {
      int position = bank->ScrollBar1->Max();
      bank->ScrollBar1->SetPosition(position);
      bank->ScrollBar1->OnScroll(bank->ScrollBar1, scEndScroll, position);
      EXPECT_EQ(bank->Panels[0]->Tag, type->SoundsPerBank - GridFor(*type).Rows * GridFor(*type).Columns);
      Shoot(*bank, file + "_scrolled");
    }
    DestroyApplicationForms();
    BankWindowTable.Clear();
  }
  EXPECT_GT(shot, 3);
}

}  // namespace
