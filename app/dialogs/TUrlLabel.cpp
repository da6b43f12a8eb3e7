#include "app/dialogs/TUrlLabel.h"

#include "app/dialogs/url_target.h"
#include "platform/classlib/dialogs/services.h"
#include "platform/classlib/graphics/cursors.h"
#include "platform/classlib/menus/TMenuItem.h"
#include "platform/classlib/menus/TPopupMenu.h"

TUrlLabel::TUrlLabel(TComponent* owner) : TLabel(owner) {
  SetCursor(crHandPoint);
  Font().SetColor(clBlue);
  Font().SetStyle({fsUnderline});
  menu_ = CreateComponent<TPopupMenu>(*this);
  auto* copy = CreateComponent<TMenuItem>(*menu_);
  copy->SetCaption("Copy");
  copy->OnClick = TNotifyEvent(this, &TUrlLabel::CopyClick, "CopyClick");
  menu_->Items().Add(copy);
  SetPopupMenu(menu_);
}

void TUrlLabel::SetURL(const std::string& value) {
  url_ = value.substr(0, kMaxUrlLength);
}

void TUrlLabel::Click() {
  TLabel::Click();
  const std::string target = UrlTarget(url_, Caption());
  // The address goes to the desktop's URL handler as it stands; no shell ever sees it.
  if (!target.empty()) ShellExecute("open", target);
}

void TUrlLabel::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (button == mbLeft) {
    savedColor_ = Font().Color();
    Font().SetColor(activeColor_);
  }
  TLabel::MouseDown(button, shift, x, y);
}

void TUrlLabel::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  if (button == mbLeft) Font().SetColor(savedColor_);
  TLabel::MouseUp(button, shift, x, y);
}

void TUrlLabel::CopyClick(TObject*) {
  Clipboard().SetAsText(Caption());
}
