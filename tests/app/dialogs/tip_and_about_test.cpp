// The tip of the day, the About window and its hyperlink labels.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "app/dialogs/TFAbout.h"
#include "app/dialogs/TFTip.h"
#include "app/dialogs/TUrlLabel.h"
#include "app/dialogs/about_figures.h"
#include "app/dialogs/help_language.h"
#include "app/dialogs/tip_of_the_day.h"
#include "core/settings/TGLOBAL.h"
#include "platform/classlib/base/application.h"
#include "platform/classlib/controls/TButton.h"
#include "platform/classlib/controls/TCheckBox.h"
#include "platform/classlib/controls/TImage.h"
#include "platform/classlib/controls/TLabel.h"
#include "platform/classlib/controls/TMemo.h"
#include "platform/classlib/controls/TPanel.h"
#include "platform/classlib/forms/application_forms.h"
#include "platform/classlib/forms/screenshot.h"
#include "platform/classlib/graphics/cursors.h"
#include "platform/classlib/menus/TPopupMenu.h"
#include "platform/os/files.h"
#include "platform/os/profile.h"
#include "platform/os/system.h"
#include "platform/os/system_info.h"
#include "tests/platform/os/os_test_folder.h"
#include "widget_test_support.h"

namespace {

class FixedLanguage : public HelpLanguage {
 public:
  bool IsEnglish() const override { return english; }
  void SetEnglish(bool value) override { english = value; }
  bool english = true;
};

// A program folder with three tips in each language and fresh settings.
class TipFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_.Write("Tips.ini", "[Tips_E]\nOne.\nTwo.\nThree.\n[Tips_F]\nUn.\nDeux.\nTrois.\n");
    SetProgramDirForTests(folder_.Path());
    GlobalSettings = std::make_unique<TGLOBAL>();
  }
  void TearDown() override {
    GlobalSettings.reset();
    SetProgramDirForTests(std::nullopt);
  }
  TestFolder folder_;
};

TEST_F(TipFixture, EachShowingAndNextTakeTheNextTipOfTheLanguage) {
  auto* tip = CreateForm<TFTip>();
  FixedLanguage language;
  tip->Language = &language;
  EXPECT_EQ(tip->Caption(), "Patchwright - Tip Of The Day");
  EXPECT_EQ(tip->Tip->BoundsRect(), (TRect{5, 55, 290, 168}));
  EXPECT_EQ(tip->Image1->Width(), 39);
  EXPECT_EQ(tip->Image1->Height(), 53);
  EXPECT_TRUE(tip->Ok->Default() && tip->Ok->Cancel());
  EXPECT_EQ(tip->Tip->Alignment(), taCenter);
  EXPECT_EQ(tip->Tip->BorderStyle(), bsNone);
  EXPECT_TRUE(tip->Tip->ReadOnly());

  ShowAt(*tip, 0, 0);
  EXPECT_EQ(tip->Tip->Text(), "One.");
  EXPECT_TRUE(tip->Show->Checked());
  Click(*tip->Next);
  EXPECT_EQ(tip->Tip->Text(), "Two.");
  language.english = false;
  Click(*tip->Next);
  EXPECT_EQ(tip->Tip->Text(), "Trois.");
  EXPECT_EQ(GetPrivateProfileString("Tips_C", "CurrentTip", "", folder_.File("Tips.ini")), "3");

  Click(*tip->Show);
  EXPECT_EQ(GlobalSettings->ShowTips, 0);
  Click(*tip->Ok);
  EXPECT_FALSE(tip->Visible());
}

TEST_F(TipFixture, ActivationShowsWhetherTipsAreOn) {
  GlobalSettings->ShowTips = 0;
  auto* tip = CreateForm<TFTip>();
  ShowAt(*tip, 0, 0);
  EXPECT_FALSE(tip->Show->Checked());
  EXPECT_EQ(GlobalSettings->ShowTips, 0);
  EXPECT_EQ(tip->Tip->Text(), "One.") << "English without a language source";
}

TEST(UrlLabelTest, AClickOpensTheUrlElseTheCaption) {
  struct Case {
    const char* url;
    const char* caption;
    std::vector<std::string> opened;
  };
  const Case cases[] = {
      {"https://a.example/", "Home", {"https://a.example/"}},
      {"", "mailto:b@a.example", {"mailto:b@a.example"}},
      {"", "", {}},
  };
  auto* form = CreateForm<TForm>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    Services().openedUrls.clear();
    auto* label = CreateComponent<TUrlLabel>(*form);
    label->SetParent(form);
    label->SetBounds(0, 0, 100, 16);
    label->SetURL(c.url);
    label->SetCaption(c.caption);
    int clicks = 0;
    On(label->OnClick, [&](TObject*) { ++clicks; });
    label->Click();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Services().openedUrls, c.opened);
  }
}

TEST(UrlLabelTest, LooksLikeALinkAndHoldsTheActiveColourWhilePressed) {
  auto* form = CreateForm<TForm>();
  auto* label = CreateComponent<TUrlLabel>(*form);
  label->SetParent(form);
  label->SetCaption("https://a.example/");
  label->SetBounds(0, 0, 120, 16);
  EXPECT_EQ(label->Font().Color(), clBlue);
  EXPECT_TRUE(label->Font().Style().Contains(fsUnderline));
  EXPECT_EQ(label->Cursor(), crHandPoint);
  EXPECT_EQ(label->ActiveColor(), clPurple);
  EXPECT_EQ(label->URL(), "");
  label->SetActiveColor(clRed);
  ShowAt(*form, 0, 0);

  SendMouse(*label, QEvent::MouseButtonPress, {3, 3}, Qt::RightButton, Qt::RightButton);
  EXPECT_EQ(label->Font().Color(), clBlue) << "only the left button";
  SendMouse(*label, QEvent::MouseButtonRelease, {3, 3}, Qt::RightButton, Qt::NoButton);
  SendMouse(*label, QEvent::MouseButtonPress, {3, 3}, Qt::LeftButton, Qt::LeftButton);
  EXPECT_EQ(label->Font().Color(), clRed);
  SendMouse(*label, QEvent::MouseButtonRelease, {3, 3}, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(label->Font().Color(), clBlue);
  EXPECT_EQ(Services().openedUrls, (std::vector<std::string>{"https://a.example/"}));
}

TEST(UrlLabelTest, CopyPutsTheCaptionOnTheClipboard) {
  auto* form = CreateForm<TForm>();
  auto* label = CreateComponent<TUrlLabel>(*form);
  label->SetCaption("mailto:b@a.example");
  label->SetURL("https://elsewhere.example/");
  ASSERT_EQ(label->PopupMenu(), label->Menu());
  ASSERT_EQ(label->Menu()->Items().Count(), 1);
  EXPECT_EQ(label->Menu()->Items().Items(0)->Caption(), "Copy");
  label->Menu()->Items().Items(0)->Click();
  EXPECT_EQ(Services().clipboard->AsText(), "mailto:b@a.example");
}

TEST(AboutTest, TheLinksNeedVersion395) {
  struct Case {
    std::uint8_t minor;
    bool shown;
  };
  for (const Case& c : {Case{10, false}, Case{94, false}, Case{95, true}}) {
    SCOPED_TRACE(int(c.minor));
    SetReportedVersionForTests(3, c.minor);
    auto* about = CreateForm<TFAbout>();
    EXPECT_EQ(about->lOnLine->Visible(), c.shown);
    EXPECT_EQ(about->HomePage->Visible(), c.shown);
    EXPECT_EQ(about->MailTo->Visible(), c.shown);
    EXPECT_EQ(about->HomePage->URL(), kHomePageAddress);
    EXPECT_EQ(about->HomePage->Caption(), kHomePageAddress);
    EXPECT_EQ(about->MailTo->URL().rfind("mailto:", 0), 0u);
    EXPECT_EQ(about->HomePage->Parent(), about->GOnLine);
    EXPECT_EQ((TPoint{about->MailTo->Left(), about->MailTo->Top()}), (TPoint{8, 48}));
  }
  SetReportedVersionForTests(3, 95);
}

TEST(AboutTest, ActivationShowsTheSystemFigures) {
  SetSystemInfoForTests(SystemInfo{5 * 1024 * 1024 + 1023, 64 * 1024, 87, 93});
  auto* about = CreateForm<TFAbout>();
  EXPECT_EQ(about->AvailMem->Caption(), "?");
  EXPECT_EQ(about->PUser->Caption(), "?");
  ShowAt(*about, 0, 0);
  EXPECT_EQ(about->AvailMem->Caption(), "5120");
  EXPECT_EQ(about->MaxAvailMem->Caption(), "64");
  EXPECT_EQ(about->PGDI->Caption(), "87");
  EXPECT_EQ(about->PUser->Caption(), "93");
  SetSystemInfoForTests(std::nullopt);
}

TEST(AboutTest, HelpButtonsChooseTheLanguageAndTheProgramFoldersHelpFile) {
  TestFolder folder;
  SetProgramDirForTests(folder.Path());
  auto* about = CreateForm<TFAbout>();
  FixedLanguage language;
  about->Language = &language;
  Click(*about->FHelp);
  EXPECT_FALSE(language.english);
  EXPECT_EQ(Application->HelpFile, folder.Path() + "/FRENCH.HLP");
  Click(*about->Help);
  EXPECT_TRUE(language.english);
  EXPECT_EQ(Application->HelpFile, folder.Path() + "/ENGLISH.HLP");
  ASSERT_EQ(Services().help->requests.size(), 2u);
  EXPECT_EQ(Services().help->requests[1],
            (HelpRequest{HelpRequest::Topic, folder.Path() + "/ENGLISH.HLP", 0, "mSomm"}));
  SetProgramDirForTests(std::nullopt);
}

TEST(AboutTest, ClosingShowsTheMainWindow) {
  auto* main = CreateForm<TForm>();
  auto* about = CreateForm<TFAbout>();
  ASSERT_EQ(MainForm(), main);
  main->Hide();
  Services().modal->OnModal([](TForm& modal) { Click(*dynamic_cast<TFAbout&>(modal).Exit); });
  about->ShowModal();
  EXPECT_FALSE(about->Visible());
  EXPECT_TRUE(main->Visible());
}

TEST_F(TipFixture, Screenshots) {
  // The shipped tips, as the program shows them.
  const std::optional<std::string> shipped =
      ReadFileBytes(std::string(std::getenv("PW_BIN_DIR")) + "/Tips.ini");
  ASSERT_TRUE(shipped.has_value());
  folder_.Write("Tips.ini", *shipped);
  auto* tip = CreateForm<TFTip>();
  ShowAt(*tip, 0, 0);
  if (auto path = SaveFormScreenshot(*tip, "tip_of_the_day")) std::printf("screenshot: %s\n", path->c_str());
  auto* about = CreateForm<TFAbout>();
  ShowAt(*about, 0, 0);
  if (auto path = SaveFormScreenshot(*about, "about")) std::printf("screenshot: %s\n", path->c_str());
  EXPECT_FALSE(GrabForm(*about).isNull());
}

}  // namespace
