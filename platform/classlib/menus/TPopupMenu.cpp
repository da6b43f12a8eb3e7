#include "platform/classlib/menus/TPopupMenu.h"

#include <QMenu>

TPopupMenu::TPopupMenu(TComponent* owner) : TMenu(owner) {}

TPopupMenu::~TPopupMenu() {
  delete shown_.data();
}

void TPopupMenu::Popup(int x, int y) {
  OnPopup(this);
  if (!shown_) shown_ = new QMenu;
  Items().BuildInto(*shown_);
  shown_->popup(QPoint(x, y));
}
