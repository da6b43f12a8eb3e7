#include "app/windows/TFMenu.h"

#include "core/startup/new_bank_window.h"
#include "platform/classlib/base/application.h"
#include "platform/classlib/controls/TButton.h"

TFMenu::TFMenu(TComponent* owner) : TForm(owner) {
  SetName("FMenu");
  SetBorderStyle(bsSingle);
  SetBorderIcons(biSystemMenu | biMinimize);
  SetClientWidth(160);
  SetClientHeight(32);
  Exit = CreateComponent<TButton>(*this);
  Exit->SetName("Exit");
  Exit->SetParent(this);
  Exit->SetBounds(128, 4, 28, 24);
  Exit->SetCaption("Exit");
  Exit->SetHint("Exit");
  Exit->OnClick = TNotifyEvent(this, &TFMenu::ExitClick, "ExitClick");
  OnCreate = TNotifyEvent(this, &TFMenu::FormCreate, "FormCreate");
}

void TFMenu::FormCreate(TObject*) {
  SetCaption(Application->Title);
}

void TFMenu::ExitClick(TObject*) {
  if (CloseBankWindowsForExit()) Close();
}
