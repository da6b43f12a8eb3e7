#include "app/windows/TFFirst.h"

#include "platform/classlib/controls/TButton.h"
#include "platform/classlib/controls/TLabel.h"

namespace {

TLabel* MakeLabel(TForm& form, const char* name, int top, const char* text) {
  TLabel* label = CreateComponent<TLabel>(form);
  label->SetName(name);
  label->SetParent(&form);
  label->SetAutoSize(false);
  label->SetWordWrap(true);
  label->SetBounds(8, top, 304, 32);
  label->SetCaption(text);
  return label;
}

}  // namespace

TFFirst::TFFirst(TComponent* owner) : TForm(owner) {
  SetName("FFirst");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetClientWidth(320);
  SetClientHeight(113);
  SetCaption("To do first");
  Label1 =
      MakeLabel(*this, "Label1", 8, "Before you can edit sounds, describe your instrument as a bank type.");
  Label2 = MakeLabel(*this, "Label2", 44, "Bank types are read from PWUSER.INI in the program's folder.");
  Ok = CreateComponent<TButton>(*this);
  Ok->SetName("Ok");
  Ok->SetParent(this);
  Ok->SetBounds(120, 80, 80, 25);
  Ok->SetCaption("&Ok");
  Ok->OnClick = TNotifyEvent(this, &TFFirst::OkClick, "OkClick");
}

void TFFirst::OkClick(TObject*) {
  Close();
}
