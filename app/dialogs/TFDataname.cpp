#include "app/dialogs/TFDataname.h"

#include "platform/classlib/controls/TButton.h"
#include "platform/classlib/controls/TEdit.h"
#include "platform/classlib/controls/make_control.h"

TFDataname* FDataname = nullptr;

TFDataname::TFDataname(TComponent* owner) : TForm(owner) {
  SetName("FDataname");
  SetBorderStyle(bsDialog);
  SetBorderIcons(0);
  SetPosition(poScreenCenter);
  SetHelpContext(1);
  HorzScrollBar().SetVisible(false);
  SetClientWidth(184);
  SetClientHeight(71);
  SetCaption("New name");
  BuildControls();
  OnActivate = TNotifyEvent(this, &TFDataname::FormActivate, "FormActivate");
  FDataname = this;
}

TFDataname::~TFDataname() {
  if (FDataname == this) FDataname = nullptr;
}

void TFDataname::BuildControls() {
  Name = MakeControl<TEdit>(*this, *this, "Name", {8, 8, 169, 20});
  SetActiveControl(Name);

  Ok = MakeControl<TButton>(*this, *this, "Ok", {8, 40, 81, 25});
  Ok->SetCaption("&Ok");
  Ok->SetDefault(true);
  Ok->SetModalResult(kOkResult);

  Cancel = MakeControl<TButton>(*this, *this, "Cancel", {96, 40, 81, 25});
  Cancel->SetCaption("&Cancel");
  Cancel->SetCancel(true);
  Cancel->SetModalResult(kCancelResult);
}

std::optional<std::string> TFDataname::AskName(const std::string& current, int maxLength) {
  Name->SetMaxLength(maxLength);
  Name->SetText(current);
  if (ShowModal() != kOkResult) return std::nullopt;
  return Name->Text();
}

void TFDataname::FormActivate(TObject*) {
  Name->SetFocus();
}
