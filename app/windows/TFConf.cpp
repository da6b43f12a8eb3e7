#include "app/windows/TFConf.h"

#include <algorithm>

#include "platform/classlib/controls/TButton.h"
#include "platform/classlib/controls/TGroupBox.h"
#include "platform/classlib/controls/TLabel.h"

TFConf* FConf = nullptr;

namespace {

// The design's geometry for a one-line message.
constexpr int kLabelHeight = 17;
constexpr int kBoxHeight = 41;
constexpr int kButtonTop = 48;
constexpr int kClientHeight = 77;

}  // namespace

TFConf::TFConf(TComponent* owner) : TForm(owner) {
  SetName("FConf");
  SetBorderStyle(bsDialog);
  SetBorderIcons(0);
  SetPosition(poScreenCenter);
  SetClientWidth(400);
  SetClientHeight(kClientHeight);
  SetCaption("Warning");
  BuildControls();
}

void TFConf::BuildControls() {
  GroupBox1 = CreateComponent<TGroupBox>(*this);
  GroupBox1->SetName("GroupBox1");
  GroupBox1->SetParent(this);
  GroupBox1->SetBounds(8, 0, 385, kBoxHeight);

  ThisWarning = CreateComponent<TLabel>(*this);
  ThisWarning->SetName("ThisWarning");
  ThisWarning->SetParent(GroupBox1);
  ThisWarning->SetAutoSize(false);
  ThisWarning->SetAlignment(taCenter);
  ThisWarning->SetWordWrap(true);
  ThisWarning->SetBounds(8, 16, 369, kLabelHeight);

  ConfirmBtn = CreateComponent<TButton>(*this);
  ConfirmBtn->SetName("ConfirmBtn");
  ConfirmBtn->SetParent(this);
  ConfirmBtn->SetBounds(8, kButtonTop, 89, 25);
  ConfirmBtn->SetCaption("&Confirm");
  ConfirmBtn->SetDefault(true);
  ConfirmBtn->SetModalResult(ConfirmDialog::kConfirmResult);

  Return = CreateComponent<TButton>(*this);
  Return->SetName("Return");
  Return->SetParent(this);
  Return->SetBounds(304, kButtonTop, 89, 25);
  Return->SetCaption("Cancel");
  Return->SetCancel(true);
  Return->SetModalResult(ConfirmDialog::kReturnResult);
}

int TFConf::ShowRequest(const ConfirmRequest& request) {
  SetCaption(request.Caption);
  FitMessage(request.Message);
  ConfirmBtn->SetVisible(request.ConfirmVisible);
  Return->SetCaption(request.ReturnCaption);
  return ShowModal();
}

void TFConf::FitMessage(const std::string& message) {
  ThisWarning->SetCaption(message);
  ThisWarning->SetAutoSize(true);  // measures the wrapped text at the label's width
  const int grow = std::max(ThisWarning->Height(), kLabelHeight) - kLabelHeight;
  ThisWarning->SetAutoSize(false);
  ThisWarning->SetHeight(kLabelHeight + grow);
  GroupBox1->SetHeight(kBoxHeight + grow);
  ConfirmBtn->SetTop(kButtonTop + grow);
  Return->SetTop(kButtonTop + grow);
  SetClientHeight(kClientHeight + grow);
}

int FConfDialog::ShowModal(const ConfirmRequest& request) {
  TFConf* form = form_.Get();
  return form ? form->ShowRequest(request) : kReturnResult;
}
