// The message dialog, the progress window and "To do first" as the user sees them.
#include <gtest/gtest.h>

#include "app/windows/TFConf.h"
#include "app/windows/TFFirst.h"
#include "app/windows/TFMessage.h"
#include "core/common/confirm.h"
#include "core/common/progress.h"
#include "platform/classlib/base/application.h"
#include "platform/classlib/controls/TButton.h"
#include "platform/classlib/controls/TGauge.h"
#include "platform/classlib/controls/TGroupBox.h"
#include "platform/classlib/controls/TLabel.h"
#include "platform/classlib/controls/TPanel.h"
#include "platform/classlib/forms/application_forms.h"
#include "platform/classlib/forms/screenshot.h"
#include "platform/classlib/graphics/colors.h"
#include "widget_test_support.h"

namespace {

class ConfirmWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form = CreateForm<TFConf>();
    previous_ = SetConfirmDialog(std::make_unique<FConfDialog>(form));
  }
  void TearDown() override { SetConfirmDialog(std::move(previous_)); }

  // What the window showed when it was modal, and how the test answered.
  struct Seen {
    std::string caption, message, returnCaption;
    bool confirmVisible = false;
  };
  Seen AnswerWith(std::function<void(TFConf&)> answer) {
    Seen seen;
    Services().modal->OnModal([&seen, answer](TForm& shown) {
      auto& conf = dynamic_cast<TFConf&>(shown);
      seen = {conf.Caption(), conf.ThisWarning->Caption(), conf.Return->Caption(),
              conf.ConfirmBtn->Visible()};
      answer(conf);
    });
    return seen;
  }

  TFConf* form = nullptr;

 private:
  std::unique_ptr<ConfirmDialog> previous_;
};

TEST_F(ConfirmWindowTest, LooksAsDesigned) {
  EXPECT_EQ(form->Name(), "FConf");
  EXPECT_EQ(form->Caption(), "Warning");
  EXPECT_EQ(form->ClientWidth(), 400);
  EXPECT_EQ(form->ClientHeight(), 77);
  EXPECT_EQ(form->BorderStyle(), bsDialog);
  EXPECT_EQ(form->BorderIcons(), 0);
  EXPECT_EQ(form->Position(), poScreenCenter);
  EXPECT_EQ(form->ThisWarning->Parent(), form->GroupBox1);
  EXPECT_EQ(form->ThisWarning->Width(), 369);
  EXPECT_EQ(form->ThisWarning->Height(), 17);
  EXPECT_FALSE(form->ThisWarning->AutoSize());
  EXPECT_EQ(form->ThisWarning->Alignment(), taCenter);
  EXPECT_EQ(form->ConfirmBtn->Caption(), "&Confirm");
  EXPECT_TRUE(form->ConfirmBtn->Default());
  EXPECT_EQ(form->ConfirmBtn->ModalResult(), 1);
  EXPECT_EQ(form->Return->Caption(), "Cancel");
  EXPECT_TRUE(form->Return->Cancel());
  EXPECT_EQ(form->Return->ModalResult(), 2);
  EXPECT_LT(form->ConfirmBtn->Left(), form->Return->Left());
  EXPECT_GT(form->ConfirmBtn->Top(), form->GroupBox1->Top() + form->GroupBox1->Height() - 1);
}

TEST_F(ConfirmWindowTest, AnswersComeFromTheButtonsAndEscape) {
  struct Case {
    const char* what;
    bool isQuestion;
    const char* buttonText;
    std::function<void(TFConf&)> answer;
    bool expected;
    const char* returnCaption;
  };
  const Case cases[] = {
      {"Confirm pressed", true, "Return", [](TFConf& f) { Click(*f.ConfirmBtn); }, true, "Return"},
      {"Return pressed", true, "Return", [](TFConf& f) { Click(*f.Return); }, false, "Return"},
      {"Escape", true, "Return", [](TFConf& f) { Key(*f.Return, Qt::Key_Escape); }, false, "Return"},
      {"Enter on the default button", true, "Return", [](TFConf& f) { Key(*f.ConfirmBtn, Qt::Key_Return); },
       true, "Return"},
      {"message with an empty button text", false, "", [](TFConf& f) { Click(*f.Return); }, false, "Cancel"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Seen seen;
    Services().modal->OnModal([&](TForm& shown) {
      auto& conf = dynamic_cast<TFConf&>(shown);
      seen = {conf.Caption(), conf.ThisWarning->Caption(), conf.Return->Caption(),
              conf.ConfirmBtn->Visible()};
      c.answer(conf);
    });
    EXPECT_EQ(ShowConfirm("Warning", "Bank 'A' not saved ...", c.isQuestion, c.buttonText), c.expected);
    EXPECT_EQ(seen.caption, "Warning");
    EXPECT_EQ(seen.message, "Bank 'A' not saved ...");
    EXPECT_EQ(seen.confirmVisible, c.isQuestion);
    EXPECT_EQ(seen.returnCaption, c.returnCaption);
    EXPECT_FALSE(form->Visible());
  }
}

// A long message (a damaged file's full path and byte offset) wraps, and the window grows to show
// all of it: the label is as tall as its wrapped text, the buttons stay below the box.
TEST_F(ConfirmWindowTest, ALongMessageWrapsAndTheWindowGrows) {
  const std::string message =
      "File /home/musician/sounds/roland/d50/factory-and-user-banks/very-long-folder-name/"
      "FACTORY.BNK is damaged: the bank record ends inside slot 41 at byte 23114; damaged near "
      "byte offset 23114";
  int labelHeight = 0;
  int boxBottom = 0;
  int buttonTop = 0;
  int clientHeight = 0;
  Services().modal->OnModal([&](TForm& shown) {
    auto& conf = dynamic_cast<TFConf&>(shown);
    labelHeight = conf.ThisWarning->Height();
    boxBottom = conf.GroupBox1->Top() + conf.GroupBox1->Height();
    buttonTop = conf.Return->Top();
    clientHeight = conf.ClientHeight();
    EXPECT_EQ(conf.ThisWarning->Width(), 369);
    EXPECT_TRUE(conf.ThisWarning->WordWrap());
    ShowAt(conf, 0, 0);
    if (const auto file = SaveFormScreenshot(conf, "confirm_long_message"))
      std::printf("screenshot: %s\n", file->c_str());
    Click(*conf.Return);
  });
  ShowConfirm("Error", message, false, "Ok");
  EXPECT_GE(labelHeight, 3 * 13) << "three lines at least";
  EXPECT_EQ(boxBottom, 16 + labelHeight + 8);
  EXPECT_EQ(buttonTop, boxBottom + 7);
  EXPECT_EQ(clientHeight, buttonTop + 29);

  // A short message afterwards gets the window of the design back.
  Services().modal->OnModal([&](TForm& shown) {
    auto& conf = dynamic_cast<TFConf&>(shown);
    clientHeight = conf.ClientHeight();
    labelHeight = conf.ThisWarning->Height();
    Click(*conf.Return);
  });
  ShowConfirm("Error", "short", false, "Ok");
  EXPECT_EQ(clientHeight, 77);
  EXPECT_EQ(labelHeight, 17);
}

TEST_F(ConfirmWindowTest, GoneWindowAnswersLikeCancel) {
  SetConfirmDialog(std::make_unique<FConfDialog>(nullptr));
  EXPECT_FALSE(ShowConfirm("Error", "text", true, "Return"));
}

class ProgressWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Application->Title = "Patchwright 1.3.0";
    form = CreateForm<TFMessage>();
    previous_ = SetProgressWindow(std::make_unique<FMessageProgress>(form));
  }
  void TearDown() override { SetProgressWindow(std::move(previous_)); }
  TFMessage* form = nullptr;

 private:
  std::unique_ptr<ProgressWindow> previous_;
};

TEST_F(ProgressWindowTest, LooksAsDesigned) {
  EXPECT_EQ(form->Caption(), "Patchwright 1.3.0");
  EXPECT_EQ(form->ClientWidth(), 496);
  EXPECT_EQ(form->ClientHeight(), 61);
  EXPECT_EQ(form->FormStyle(), fsStayOnTop);
  EXPECT_EQ(form->BorderStyle(), bsDialog);
  EXPECT_EQ(form->Panel1->Caption(), "Initializing ...");
  EXPECT_EQ(form->Panel1->Align(), alTop);
  EXPECT_EQ(form->Panel1->Height(), 25);
  EXPECT_EQ(form->Panel1->BevelOuter(), bvNone);
  EXPECT_EQ(form->gauge->Left(), 8);
  EXPECT_EQ(form->gauge->Top(), 28);
  EXPECT_EQ(form->gauge->Width(), 481);
  EXPECT_EQ(form->gauge->Height(), 29);
  EXPECT_EQ(form->gauge->ForeColor(), clPurple);
  EXPECT_FALSE(form->gauge->Visible());
  EXPECT_FALSE(form->Visible());
}

TEST_F(ProgressWindowTest, ShowsTextAndGaugeAndHides) {
  FMessage().ShowProgress("", 0, 10, 0, 1);
  EXPECT_FALSE(form->Visible()) << "an empty text changes nothing";
  FMessage().ShowProgress("Importing file a.syx ...", 0, 0, 0, 0);
  EXPECT_TRUE(form->Visible());
  EXPECT_EQ(form->Panel1->Caption(), "Importing file a.syx ...");
  EXPECT_FALSE(form->gauge->Visible());
  FMessage().ShowProgress("Saving snapshot in x", 0, 8, 0, 2);
  EXPECT_TRUE(form->gauge->Visible());
  EXPECT_EQ(form->gauge->MaxValue(), 8);
  FMessage().StepProgress(3);
  EXPECT_EQ(form->gauge->Progress(), 0) << "only multiples of the step";
  FMessage().StepProgress(4);
  EXPECT_EQ(form->gauge->Progress(), 4);
  FMessage().HideProgress();
  EXPECT_FALSE(form->Visible());
  FMessage().StepProgress(6);
  EXPECT_EQ(form->gauge->Progress(), 4) << "a hidden window's gauge stays";
}

TEST(FirstWindow, OkCloses) {
  TFFirst* first = CreateForm<TFFirst>();
  EXPECT_EQ(first->Caption(), "To do first");
  first->Show();
  Click(*first->Ok);
  EXPECT_FALSE(first->Visible());
  EXPECT_EQ(first->Ok->Caption(), "&Ok");
}

}  // namespace
