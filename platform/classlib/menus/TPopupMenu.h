// A popup menu: shown at a screen point (a right release on a control that has it); OnPopup runs
// first. Its shortcuts work in every form whose controls use it.
#pragma once

#include <QMenu>
#include <QPointer>

#include "platform/classlib/menus/TMenuItem.h"

class TPopupMenu : public TMenu {
 public:
  explicit TPopupMenu(TComponent* owner);
  ~TPopupMenu() override;
  std::string ClassName() const override { return "TPopupMenu"; }

  bool AutoPopup() const { return autoPopup_; }
  void SetAutoPopup(bool value) { autoPopup_ = value; }
  // The control the menu was last shown for.
  TComponent* PopupComponent() const { return popupComponent_; }
  void SetPopupComponent(TComponent* component) { popupComponent_ = component; }
  // Shows the menu without waiting for the choice.
  void Popup(int x, int y);
  // The menu as last shown (tests trigger its actions), or nullptr.
  QMenu* Shown() const { return shown_; }

  TNotifyEvent OnPopup;

 private:
  bool autoPopup_ = true;
  TComponent* popupComponent_ = nullptr;
  QPointer<QMenu> shown_;
};
