#include "platform/classlib/menus/TMainMenu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

#include "platform/classlib/base/text.h"
#include "platform/classlib/controls/control_widgets.h"
#include "platform/classlib/forms/TForm.h"

void TMainMenu::BuildMenuBar(QMenuBar& bar) {
  form_ = dynamic_cast<TForm*>(TControl::FromWidget(bar.parentWidget()));
  TMenuItem& root = Items();
  for (int i = 0; i < root.Count(); ++i) {
    TMenuItem* item = root.Items(i);
    if (!item->Visible() || item->IsSeparator()) continue;
    TGuarded<TMenuItem> guard = item;
    if (item->Count() == 0) {
      QAction* action = bar.addAction(ToQString(item->Caption()));
      item->action_ = action;
      item->ApplyToAction();
      QObject::connect(action, &QAction::triggered, action, [guard] {
        RunHandler([&] {
          if (TMenuItem* i = guard.Get(); i && i->Enabled()) i->Click();
        });
      });
      continue;
    }
    QMenu* menu = bar.addMenu(ToQString(item->Caption()));
    item->action_ = menu->menuAction();
    item->ApplyToAction();
    QPointer<QMenu> shown = menu;
    QObject::connect(menu, &QMenu::aboutToShow, menu, [guard, shown] {
      RunHandler([&] {
        if (TMenuItem* i = guard.Get()) i->Click();  // before the menu opens, so it can change its items
        if (TMenuItem* i = guard.Get(); i && shown) i->BuildInto(*shown);
      });
    });
  }
}

void TMainMenu::MenuChanged() {
  TForm* form = form_.Get();
  if (form && form->Menu() == this) form->MenuChanged();
}
