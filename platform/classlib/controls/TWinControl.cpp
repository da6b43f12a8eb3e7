#include "platform/classlib/controls/TWinControl.h"

#include <algorithm>
#include <string>

#include "platform/classlib/base/exceptions.h"
#include "platform/classlib/forms/TForm.h"

TWinControl::TWinControl(TComponent* owner, QWidget* widget, bool windowed)
    : TControl(owner, widget, windowed) {
  // Standard controls take the focus on a click (not on the wheel). The library's own windowed
  // controls, plain widgets, get it from Tab and code only, whatever their TabStop: a click on
  // them or on their windowless children moves no focus.
  if (windowed && (widget->focusPolicy() & Qt::ClickFocus)) widget->setFocusPolicy(Qt::StrongFocus);
}

TWinControl::TWinControl(TComponent* owner) : TWinControl(owner, new QWidget) {}

void TWinControl::SetClickFocus(bool value) {
  Qt::FocusPolicy policy = Widget()->focusPolicy();
  if (policy == Qt::NoFocus) return;
  Widget()->setFocusPolicy(value ? Qt::StrongFocus : Qt::TabFocus);
}

TWinControl::~TWinControl() {
  // The children may outlive this control: their widgets leave this one before it is deleted.
  // Nothing the widget does meanwhile (a notebook choosing another page) may reach this half
  // destroyed control.
  widget_->blockSignals(true);
  delete filter_.data();
  for (TControl* child : controls_) {
    child->parent_ = nullptr;
    child->widget_->setParent(nullptr);
  }
}

TControl* TWinControl::Controls(int index) const {
  if (index < 0 || index >= ControlCount())
    throw EListError("List index out of bounds (" + std::to_string(index) + ")");
  return controls_[static_cast<size_t>(index)];
}

void TWinControl::InsertControl(TControl* control) {
  if (control->Windowed()) {
    controls_.push_back(control);
    tabList_.push_back(control);
  } else {
    auto firstWindowed =
        std::find_if(controls_.begin(), controls_.end(), [](const TControl* c) { return c->Windowed(); });
    controls_.insert(firstWindowed, control);
  }
}

void TWinControl::RemoveControl(TControl* control) {
  std::erase(controls_, control);
  std::erase(tabList_, control);
}

int TWinControl::TabOrder() const {
  if (!Parent()) return -1;
  const auto& list = Parent()->tabList_;
  auto it = std::find(list.begin(), list.end(), this);
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void TWinControl::SetTabOrder(int value) {
  if (!Parent()) return;
  auto& list = Parent()->tabList_;
  std::erase(list, this);
  size_t position = value < 0 ? 0 : std::min(static_cast<size_t>(value), list.size());
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(position), this);
}

bool TWinControl::CanFocus() const {
  for (const TControl* c = this; c; c = c->Parent())
    if (!c->Visible() || !c->Enabled()) return false;
  return Windowed();
}

bool TWinControl::Focused() const {
  return Widget()->hasFocus();
}

void TWinControl::SetFocus() {
  Widget()->setFocus(Qt::OtherFocusReason);
}

void TWinControl::FocusByClick() {
  Widget()->setFocus(Qt::MouseFocusReason);
}

void TWinControl::CollectTabList(std::vector<TWinControl*>& list) const {
  for (TControl* child : tabList_) {
    auto* win = dynamic_cast<TWinControl*>(child);
    if (!win || !win->Visible() || !win->Enabled()) continue;
    if (win->TabStop()) list.push_back(win);
    win->CollectTabList(list);
  }
}

bool TWinControl::HandleKeyDown(std::uint16_t& key, TShiftState shift) {
  OnKeyDown(this, key, shift);
  return key == 0;
}

bool TWinControl::HandleKeyPress(char& key) {
  OnKeyPress(this, key);
  return key == 0;
}

void TWinControl::HandleFocusIn() {
  DoEnter();
}

void TWinControl::HandleFocusOut() {
  DoExit();
}

namespace {

struct Area {
  int left, top, right, bottom;
};

void Place(TControl& c, Area& a) {
  switch (c.Align()) {
    case alTop:
      c.SetBounds(a.left, a.top, a.right - a.left, c.Height());
      a.top += c.Height();
      break;
    case alBottom:
      a.bottom -= c.Height();
      c.SetBounds(a.left, a.bottom, a.right - a.left, c.Height());
      break;
    case alLeft:
      c.SetBounds(a.left, a.top, c.Width(), a.bottom - a.top);
      a.left += c.Width();
      break;
    case alRight:
      a.right -= c.Width();
      c.SetBounds(a.right, a.top, c.Width(), a.bottom - a.top);
      break;
    case alClient:
      c.SetBounds(a.left, a.top, a.right - a.left, a.bottom - a.top);
      break;
    case alNone:
      break;
  }
}

}  // namespace

void TWinControl::Realign() {
  if (aligning_) return;
  aligning_ = true;
  Area area{0, 0, ClientWidth(), ClientHeight()};
  for (TAlign pass : {alTop, alBottom, alLeft, alRight, alClient})
    for (TControl* child : controls_)
      if (child->Align() == pass && child->Visible()) Place(*child, area);
  aligning_ = false;
}

void TWinControl::HandleResize() {
  Realign();
  TControl::HandleResize();
}
