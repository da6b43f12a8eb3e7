// A form's main menu. Attached to a form (TForm::SetMenu) it is shown as the form's menu bar and
// its shortcuts work; detached, it shows nothing and its shortcuts are gone. A top item's OnClick
// runs before its menu opens; a top item without sub-items is a command of its own.
#pragma once

#include "platform/classlib/menus/TMenuItem.h"

class QMenuBar;
class TForm;

class TMainMenu : public TMenu {
 public:
  explicit TMainMenu(TComponent* owner) : TMenu(owner) {}
  std::string ClassName() const override { return "TMainMenu"; }

  // Called by the form that attaches the menu.
  void BuildMenuBar(QMenuBar& bar);
  void MenuChanged() override;

 private:
  TGuarded<TForm> form_;
};
