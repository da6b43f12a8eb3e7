#include "platform/classlib/forms/screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

#include "platform/classlib/forms/TForm.h"
#include "platform/classlib/graphics/cursors.h"

TScreen& Screen() {
  static TScreen screen;
  return screen;
}

int TScreen::Width() const {
  QScreen* s = QGuiApplication::primaryScreen();
  return s ? s->geometry().width() : 640;
}

int TScreen::Height() const {
  QScreen* s = QGuiApplication::primaryScreen();
  return s ? s->geometry().height() : 480;
}

void TScreen::SetCursor(int cursor) {
  if (cursor == cursor_) return;
  if (cursor_ != crDefault) QGuiApplication::restoreOverrideCursor();
  cursor_ = cursor;
  if (cursor_ != crDefault)
    QGuiApplication::setOverrideCursor(CursorToQCursor(static_cast<TCursor>(cursor_)));
}

void TScreen::Activate(TForm* form) {
  if (form == activeForm_) return;
  TForm* previous = activeForm_;
  activeForm_ = form;
  if (form) {
    std::erase(forms_, form);
    forms_.insert(forms_.begin(), form);
    BringToFront(form);  // the window manager raises the window it activates
  }
  if (previous) previous->Deactivated();
  if (form && activeForm_ == form) form->Activated();
}

void TScreen::FormHidden(TForm* form) {
  if (form != activeForm_) return;
  auto next =
      std::find_if(forms_.begin(), forms_.end(), [form](TForm* f) { return f != form && f->Visible(); });
  if (next != forms_.end()) {
    Activate(*next);
  } else {
    activeForm_ = nullptr;
    form->Deactivated();
  }
}

std::vector<TForm*> TScreen::StackingOrder() const {
  std::vector<TForm*> order = stacking_;
  std::stable_partition(order.begin(), order.end(), [](TForm* f) { return f->FormStyle() == fsStayOnTop; });
  return order;
}

void TScreen::BringToFront(TForm* form) {
  std::erase(stacking_, form);
  stacking_.insert(stacking_.begin(), form);
}

void TScreen::SendToBack(TForm* form) {
  std::erase(stacking_, form);
  stacking_.push_back(form);
}

void TScreen::AddForm(TForm* form) {
  forms_.push_back(form);
  stacking_.push_back(form);
}

void TScreen::RemoveForm(TForm* form) {
  std::erase(forms_, form);
  std::erase(stacking_, form);
  if (activeForm_ == form) activeForm_ = nullptr;
}
