#include "platform/classlib/menus/TMainMenu.h"

#include <QMenuBar>

#include "platform/classlib/forms/TForm.h"

void TMainMenu::BuildMenuBar(QMenuBar& bar) {
  form_ = dynamic_cast<TForm*>(TControl::FromWidget(bar.parentWidget()));
  TMenuItem& root = Items();
  for (int i = 0; i < root.Count(); ++i)
    if (TMenuItem* item = root.Items(i); item->Visible() && !item->IsSeparator()) item->AddTo(bar);
}

void TMainMenu::MenuChanged() {
  TForm* form = form_.Get();
  if (form && form->Menu() == this) form->MenuChanged();
}
