#include "core/common/confirm.h"

#include <gtest/gtest.h>

namespace {

// Installs a recording dialog that closes with Answer, and puts the previous one back.
class ConfirmTest : public testing::Test {
 protected:
  void SetUp() override {
    auto dialog = std::make_unique<RecordingConfirmDialog>();
    dialog_ = dialog.get();
    previous_ = SetConfirmDialog(std::move(dialog));
  }
  void TearDown() override { SetConfirmDialog(std::move(previous_)); }

  RecordingConfirmDialog* dialog_ = nullptr;
  std::unique_ptr<ConfirmDialog> previous_;
};

TEST_F(ConfirmTest, ButtonsAndAnswer) {
  struct Case {
    bool isQuestion;
    std::string buttonText;
    int modalResult;
    bool confirmVisible;
    std::string returnCaption;
    bool expected;
  };
  const Case cases[] = {
      {false, "", ConfirmDialog::kReturnResult, false, "Cancel", false},
      {false, "Ok", ConfirmDialog::kReturnResult, false, "Ok", false},
      {true, "Return", ConfirmDialog::kConfirmResult, true, "Return", true},
      {true, "Return", ConfirmDialog::kReturnResult, true, "Return", false},
      {true, "Return", 0, true, "Return", false},                        // closed by other means
      {false, "Ok", ConfirmDialog::kConfirmResult, false, "Ok", false},  // no confirm button to press
  };
  for (const Case& c : cases) {
    dialog_->Answer = c.modalResult;
    dialog_->Requests.clear();
    EXPECT_EQ(ShowConfirm("Warning", "Bank 'x' not saved ...", c.isQuestion, c.buttonText), c.expected);
    ASSERT_EQ(dialog_->Requests.size(), 1u);
    const ConfirmRequest& shown = dialog_->Requests[0];
    EXPECT_EQ(shown.Caption, "Warning");
    EXPECT_EQ(shown.Message, "Bank 'x' not saved ...");
    EXPECT_EQ(shown.ConfirmVisible, c.confirmVisible);
    EXPECT_EQ(shown.ReturnCaption, c.returnCaption);
  }
}

}  // namespace
