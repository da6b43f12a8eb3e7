#include "platform/classlib/controls/TControl.h"

#include <QCursor>
#include <QPalette>
#include <unordered_map>

#include "platform/classlib/base/qt_text.h"
#include "platform/classlib/controls/TWinControl.h"
#include "platform/classlib/controls/control_widgets.h"
#include "platform/classlib/dialogs/hints.h"
#include "platform/classlib/dragdrop/drag_manager.h"
#include "platform/classlib/forms/TForm.h"
#include "platform/classlib/graphics/cursors.h"
#include "platform/classlib/menus/TPopupMenu.h"

namespace {

std::unordered_map<const QWidget*, TControl*>& controlOfWidget() {
  static std::unordered_map<const QWidget*, TControl*> map;
  return map;
}

}  // namespace

TControl::TControl(TComponent* owner, QWidget* widget, bool windowed)
    : TComponent(owner), widget_(widget), windowed_(windowed) {
  controlOfWidget()[widget] = this;
  QObject::connect(widget, &QObject::destroyed, [widget] { controlOfWidget().erase(widget); });
  filter_ = new ControlEventFilter(*this, widget);
  widget->installEventFilter(filter_);
  widget->setContextMenuPolicy(Qt::PreventContextMenu);
  // A press on an enabled control is that control's alone; a disabled one passes it to its parent.
  widget->setAttribute(Qt::WA_NoMousePropagation);
  widget->setAutoFillBackground(false);
  widget->hide();
  font_.OnChange = [this] {
    if (!takingParentFont_) parentFont_ = false;
    ApplyFont();
  };
  ColorChanged();
  ApplyFont();
}

TControl::~TControl() {
  // No event of the dying widget may reach this half-destroyed control.
  delete filter_.data();
  if (parent_) parent_->RemoveControl(this);
  DragManager().ControlDestroyed(this);
  delete widget_;
}

void TControl::WatchInnerWidget(QWidget* inner) {
  if (!inner) return;
  inner->installEventFilter(filter_);
  // What the inner widget leaves unused must not reach the control's widget and run twice.
  inner->setAttribute(Qt::WA_NoMousePropagation, enabled_);
  inner->setMouseTracking(mouseTracking_);
  innerWidgets_.emplace_back(inner);
}

TControl* TControl::FromWidget(const QWidget* widget) {
  for (; widget; widget = widget->parentWidget()) {
    auto it = controlOfWidget().find(widget);
    if (it != controlOfWidget().end()) return it->second;
  }
  return nullptr;
}

void TControl::SetParent(TWinControl* parent) {
  if (parent == parent_) return;
  if (parent_) parent_->RemoveControl(this);
  parent_ = parent;
  if (parent_) parent_->InsertControl(this);
  widget_->setParent(parent_ ? parent_->ClientWidget() : nullptr);
  if (!windowed_) widget_->lower();  // windowless controls paint below windowed siblings
  ColorChanged();
  TakeParentFont();
  ApplyHint();
  ApplyGeometry();
  ApplyVisibility();
  if (parent_ && align_ != alNone) parent_->Realign();
}

TForm* TControl::ParentForm() const {
  const TControl* control = this;
  while (control->parent_) control = control->parent_;
  return dynamic_cast<TForm*>(const_cast<TControl*>(control));
}

void TControl::SetBounds(int left, int top, int width, int height) {
  bool resized = width != width_ || height != height_;
  left_ = left;
  top_ = top;
  width_ = width < 0 ? 0 : width;
  height_ = height < 0 ? 0 : height;
  ApplyGeometry();
  if (resized && parent_ && align_ != alNone) parent_->Realign();
}

void TControl::ApplyGeometry() {
  widget_->setGeometry(left_, top_, width_, height_);
}

TPoint TControl::ClientToScreen(TPoint point) const {
  QPoint global = ClientOrigin()->mapToGlobal(QPoint(point.X, point.Y));
  return {global.x(), global.y()};
}

TPoint TControl::ScreenToClient(TPoint point) const {
  QPoint local = ClientOrigin()->mapFromGlobal(QPoint(point.X, point.Y));
  return {local.x(), local.y()};
}

void TControl::SetVisible(bool value) {
  if (value == visible_) return;
  visible_ = value;
  ApplyVisibility();
  if (parent_ && align_ != alNone) parent_->Realign();
}

void TControl::ApplyVisibility() {
  // A child shows with its parent; a form shows through Show or ShowModal only.
  if (parent_) widget_->setVisible(visible_);
}

bool TControl::Showing() const {
  for (const TControl* c = this; c; c = c->parent_)
    if (!c->visible_) return false;
  return true;
}

void TControl::SetEnabled(bool value) {
  if (value == enabled_) return;
  enabled_ = value;
  widget_->setEnabled(value);
  widget_->setAttribute(Qt::WA_NoMousePropagation, value);
  for (const QPointer<QWidget>& inner : innerWidgets_)
    if (inner) inner->setAttribute(Qt::WA_NoMousePropagation, value);
  EnabledChanged();
}

void TControl::SetCaption(const std::string& value) {
  if (value == caption_) return;
  caption_ = value;
  CaptionChanged();
}

void TControl::SetColor(TColor value) {
  color_ = value;
  parentColor_ = false;
  ColorChanged();
}

void TControl::SetOpaque(bool value) {
  widget_->setAutoFillBackground(value);
}

void TControl::SetParentColor(bool value) {
  parentColor_ = value;
  ColorChanged();
}

TColor TControl::EffectiveColor() const {
  if (parentColor_ && parent_) return parent_->EffectiveColor();
  return color_;
}

void TControl::ColorChanged() {
  QPalette palette = widget_->palette();
  palette.setColor(QPalette::Window, ColorToQColor(EffectiveColor()));
  widget_->setPalette(palette);
  widget_->update();
}

void TControl::SetParentFont(bool value) {
  parentFont_ = value;
  TakeParentFont();
}

void TControl::TakeParentFont() {
  if (!parentFont_ || !parent_) return;
  takingParentFont_ = true;
  font_.Assign(parent_->Font());
  takingParentFont_ = false;
}

void TControl::ApplyFont() {
  widget_->setFont(font_.ToQFont());
  QPalette palette = widget_->palette();
  QColor text = ColorToQColor(font_.Color());
  palette.setColor(QPalette::WindowText, text);
  palette.setColor(QPalette::Text, text);
  palette.setColor(QPalette::ButtonText, text);
  widget_->setPalette(palette);
  FontChanged();
}

void TControl::FontChanged() {
  if (auto* win = dynamic_cast<TWinControl*>(this))
    for (int i = 0; i < win->ControlCount(); ++i) win->Controls(i)->TakeParentFont();
  Invalidate();
}

void TControl::ApplyColorRole(int role) {
  QPalette palette = widget_->palette();
  palette.setColor(static_cast<QPalette::ColorRole>(role), ColorToQColor(EffectiveColor()));
  widget_->setPalette(palette);
}

void TControl::SetHint(const std::string& value) {
  hint_ = value;
  ApplyHint();
}

void TControl::SetShowHint(bool value) {
  showHint_ = value;
  parentShowHint_ = false;
  ApplyHint();
}

void TControl::SetParentShowHint(bool value) {
  parentShowHint_ = value;
  ApplyHint();
}

bool TControl::EffectiveShowHint() const {
  if (parentShowHint_ && parent_) return parent_->EffectiveShowHint();
  return showHint_;
}

// Children that take their parent's ShowHint follow it.
void TControl::ApplyHint() {
  widget_->setToolTip(EffectiveShowHint() ? ToQString(HintText(hint_)) : QString());
  if (auto* win = dynamic_cast<TWinControl*>(this))
    for (int i = 0; i < win->ControlCount(); ++i)
      if (win->Controls(i)->parentShowHint_) win->Controls(i)->ApplyHint();
}

void TControl::SetCursor(int value) {
  cursor_ = value;
  widget_->setCursor(CursorToQCursor(static_cast<TCursor>(value)));
}

void TControl::SetPopupMenu(TPopupMenu* menu) {
  popupMenu_ = menu;
}

void TControl::SetAlign(TAlign value) {
  if (value == align_) return;
  align_ = value;
  if (parent_) parent_->Realign();
}

void TControl::SetMouseTracking(bool value) {
  mouseTracking_ = value;
  // Qt drops a move without buttons at the first widget that does not track, so the control's own
  // inner widgets (a form's client area, a scroll area's viewport) track with it; child controls
  // keep their own setting.
  widget_->setMouseTracking(value);
  for (QWidget* inner : widget_->findChildren<QWidget*>())
    if (FromWidget(inner) == this) inner->setMouseTracking(value);
}

bool TControl::Dragging() const {
  return DragManager().Source() == this;
}

void TControl::BeginDrag(bool immediate) {
  DragManager().Begin(*this, immediate);
}

void TControl::BringToFront() {
  widget_->raise();
}

void TControl::SendToBack() {
  widget_->lower();
}

void TControl::Invalidate() {
  widget_->update();
}

void TControl::Repaint() {
  if (widget_->isVisible()) widget_->repaint();
}

void TControl::Click() {
  OnClick(this);
}

void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  OnMouseDown(this, button, shift, x, y);
}

void TControl::MouseMove(TShiftState shift, int x, int y) {
  OnMouseMove(this, shift, x, y);
}

void TControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  OnMouseUp(this, button, shift, x, y);
}

bool TControl::HandleMousePress(TMouseButton button, TShiftState shift, TPoint local, TPoint global) {
  if (button == mbLeft && dragMode_ == dmAutomatic) {
    // The press arms a drag; a release before the pointer moves far enough is a click.
    leftPressed_ = true;
    clickAfterDouble_ = false;
    DragManager().Arm(*this, global);
    return true;
  }
  if (button == mbLeft) {
    leftPressed_ = true;
    clickAfterDouble_ = false;
  }
  MouseDown(button, shift, local.X, local.Y);
  return false;
}

bool TControl::HandleMouseDoubleClick(TMouseButton button, TShiftState shift, TPoint local) {
  if (button == mbLeft) {
    clickAfterDouble_ = true;
    std::weak_ptr<const int> alive = LifeToken();
    DblClick();
    if (alive.expired()) return true;
  }
  MouseDown(button, shift, local.X, local.Y);
  return false;
}

bool TControl::HandleMouseRelease(TMouseButton button, TShiftState shift, TPoint local, TPoint global) {
  // A drop or a click handler may free this control: its own state is settled first, and
  // nothing of it is touched once it is gone.
  std::weak_ptr<const int> alive = LifeToken();
  bool inside = local.X >= 0 && local.Y >= 0 && local.X < width_ && local.Y < height_;
  bool clicks = button == mbLeft && leftPressed_ && !clickAfterDouble_ && inside && clicksFromMouse_;
  if (button == mbLeft) {
    leftPressed_ = false;
    clickAfterDouble_ = false;
    if (DragManager().Finish(*this, global)) return true;
  }
  if (clicks) Click();
  if (alive.expired()) return true;
  MouseUp(button, shift, local.X, local.Y);
  if (alive.expired()) return true;
  if (button == mbRight && PopupMenu() && PopupMenu()->AutoPopup() && inside) {
    PopupMenu()->SetPopupComponent(this);
    PopupMenu()->Popup(global.X, global.Y);
  }
  return false;
}

bool TControl::HandleMouseMove(TShiftState shift, TPoint local, TPoint global) {
  if (DragManager().Move(*this, global)) return true;
  MouseMove(shift, local.X, local.Y);
  return false;
}

void TControl::HandleResize() {
  Resize();
}
