#include "app/windows/TFConf.h"

#include "platform/classlib/controls/TButton.h"
#include "platform/classlib/controls/TGroupBox.h"
#include "platform/classlib/controls/TLabel.h"

TFConf* FConf = nullptr;

TFConf::TFConf(TComponent* owner) : TForm(owner) {
  SetName("FConf");
  SetBorderStyle(bsDialog);
  SetBorderIcons(0);
  SetPosition(poScreenCenter);
  SetClientWidth(400);
  SetClientHeight(77);
  SetCaption("Warning");
  BuildControls();
}

void TFConf::BuildControls() {
  GroupBox1 = CreateComponent<TGroupBox>(*this);
  GroupBox1->SetName("GroupBox1");
  GroupBox1->SetParent(this);
  GroupBox1->SetBounds(8, 0, 385, 41);

  ThisWarning = CreateComponent<TLabel>(*this);
  ThisWarning->SetName("ThisWarning");
  ThisWarning->SetParent(GroupBox1);
  ThisWarning->SetAutoSize(false);
  ThisWarning->SetAlignment(taCenter);
  ThisWarning->SetBounds(8, 16, 369, 17);

  ConfirmBtn = CreateComponent<TButton>(*this);
  ConfirmBtn->SetName("ConfirmBtn");
  ConfirmBtn->SetParent(this);
  ConfirmBtn->SetBounds(8, 48, 89, 25);
  ConfirmBtn->SetCaption("&Confirm");
  ConfirmBtn->SetDefault(true);
  ConfirmBtn->SetModalResult(ConfirmDialog::kConfirmResult);

  Return = CreateComponent<TButton>(*this);
  Return->SetName("Return");
  Return->SetParent(this);
  Return->SetBounds(304, 48, 89, 25);
  Return->SetCaption("Cancel");
  Return->SetCancel(true);
  Return->SetModalResult(ConfirmDialog::kReturnResult);
}

int TFConf::ShowRequest(const ConfirmRequest& request) {
  SetCaption(request.Caption);
  ThisWarning->SetCaption(request.Message);
  ConfirmBtn->SetVisible(request.ConfirmVisible);
  Return->SetCaption(request.ReturnCaption);
  return ShowModal();
}

int FConfDialog::ShowModal(const ConfirmRequest& request) {
  TFConf* form = form_.Get();
  return form ? form->ShowRequest(request) : kReturnResult;
}
