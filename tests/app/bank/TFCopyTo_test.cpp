// "Sounds Copy / Swap": opened by Alt-click on a panel with that bank and sound chosen as the
// source; both sounds chosen, "&Copy" and "&Swap" follow the drop rules without and with Ctrl.
#include "app/bank/TFCopyTo.h"

#include <gtest/gtest.h>

#include "app/bank/TFBank.h"
#include "core/sounds/sound_list.h"
#include "core/sounds/sound_names.h"
#include "platform/classlib/controls/TButton.h"
#include "platform/classlib/controls/TComboBox.h"
#include "platform/classlib/controls/TPanel.h"
#include "platform/classlib/forms/screenshot.h"
#include "tests/app/bank/bank_window_fixture.h"
#include "widget_test_support.h"

namespace {

class CopyToTest : public banktest::BankWindowFixture {
 protected:
  void SetUp() override {
    BankWindowFixture::SetUp();
    source = Open(Synth, "Source");
    target = Open(Narrow, "Target");
    Fill(*SoundAt(source->SoundList, 1), "Brass", 1);
    source->ScrollBar1Scroll(0);
    ShowAt(*source, 0, 0);
  }
  void Fill(SoundNode& node, const std::string& name, std::uint8_t seed) {
    node.Empty = 0;
    node.Data.assign(static_cast<std::size_t>(node.BankType->SoundSize), seed);
    SetSoundName(node, name);
  }
  void AltClick(TPanel& panel) {
    SendMouse(panel, QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton, Qt::LeftButton, Qt::AltModifier);
    SendMouse(panel, QEvent::MouseButtonRelease, {5, 5}, Qt::LeftButton, Qt::NoButton, Qt::AltModifier);
  }
  static void Choose(TComboBox& combo, int index) {
    combo.SetItemIndex(index);
    combo.OnChange(&combo);
  }
  // Runs Steps on the dialog while it is shown modally.
  template <class Steps>
  void WhileShown(Steps steps) {
    Services().modal->OnModal([steps](TForm& form) {
      auto* dialog = dynamic_cast<TFCopyTo*>(&form);
      ASSERT_NE(dialog, nullptr);
      steps(*dialog);
      dialog->Exit->Click();
    });
  }

  TFBank* source = nullptr;
  TFBank* target = nullptr;
};

TEST_F(CopyToTest, AltClickChoosesTheSourceAndCopyFollowsTheRules) {
  bool shown = false;
  WhileShown([&](TFCopyTo& d) {
    shown = true;
    EXPECT_EQ(d.Caption(), "Sounds Copy / Swap");
    ASSERT_EQ(d.Bfrom->Items().Count(), 2);
    EXPECT_EQ(d.Bfrom->Text(), "Source");
    EXPECT_EQ(d.Sfrom->Items().Count(), 32) << "every slot, so an item is a Tag";
    EXPECT_EQ(d.Sfrom->ItemIndex(), 1);
    EXPECT_EQ(d.Sfrom->Text(), "2.Brass     ");
    EXPECT_EQ(d.Bto->ItemIndex(), -1);
    EXPECT_FALSE(d.Copy->Enabled());
    EXPECT_FALSE(d.Swap->Enabled());
    Choose(*d.Bto, 1);
    EXPECT_EQ(d.Sto->Items().Count(), 12);
    EXPECT_FALSE(d.Copy->Enabled()) << "no target sound yet";
    Choose(*d.Sto, 4);
    EXPECT_TRUE(d.Copy->Enabled());
    EXPECT_TRUE(d.Swap->Enabled()) << "the same sound layout";
    if (auto shot = SaveFormScreenshot(d, "bank_copy_to")) std::printf("screenshot: %s\n", shot->c_str());
    d.Copy->Click();
    EXPECT_EQ(d.Sto->Text(), "C#3.Brass     ") << "the list shows the copy";
  });
  AltClick(*source->Panels[1]);
  ASSERT_TRUE(shown);
  EXPECT_EQ(GetSoundName(*SoundAt(target->SoundList, 4)), "Brass     ");
  ASSERT_NE(target->PanelShowing(4), nullptr);
  EXPECT_EQ(target->PanelShowing(4)->Caption(), "C#3.Brass     ") << "the target bank is redrawn";
  EXPECT_EQ(source->Modified + target->Modified, 2);
}

TEST_F(CopyToTest, TheSoundListsShowAnAmpersandOnce) {
  Fill(*source->SoundList, "R&B", 2);
  WhileShown([&](TFCopyTo& d) { EXPECT_EQ(d.Sfrom->Items().Strings(0), "1.R&B       "); });
  TFCopyTo::ShowFor(*source, 0);
  source->ScrollBar1Scroll(0);
  EXPECT_EQ(source->Panels[0]->Caption(), "1.R&&B       ") << "a panel doubles it to show it";
}

TEST_F(CopyToTest, TheCallingBankIsTheSourceEvenUnderAnotherBanksName) {
  target->SetBankName("Source");
  target->ScrollBar1Scroll(0);
  WhileShown([&](TFCopyTo& d) {
    EXPECT_EQ(d.Bfrom->ItemIndex(), 1);
    EXPECT_EQ(d.Sfrom->Items().Count(), 12) << "the calling bank's slots";
  });
  TFCopyTo::ShowFor(*target, 0);
}

TEST_F(CopyToTest, SwapOnlyWhereADropWithCtrlWouldBeAllowed) {
  TFBank* library = Open(Lib, "Library");
  SoundNode& held = *library->SoundList;
  held.BankType = Small;
  Fill(held, "Held", 3);
  WhileShown([&](TFCopyTo& d) {
    Choose(*d.Bto, 2);
    Choose(*d.Sto, 0);
    EXPECT_TRUE(d.Copy->Enabled());
    EXPECT_FALSE(d.Swap->Enabled());
    d.Swap->Click();  // a disabled button's click from code still does nothing
  });
  TFCopyTo::ShowFor(*source, 1);
  EXPECT_EQ(GetSoundName(held), "Held");
  EXPECT_EQ(library->Modified, 0);

  WhileShown([&](TFCopyTo& d) {
    Choose(*d.Bto, 0);  // within the same bank
    Choose(*d.Sto, 0);
    ASSERT_TRUE(d.Swap->Enabled());
    d.Swap->Click();
  });
  TFCopyTo::ShowFor(*source, 1);
  EXPECT_EQ(GetSoundName(*source->SoundList), "Brass     ");
  EXPECT_EQ(SoundAt(source->SoundList, 1)->Empty, 1);
}

}  // namespace
