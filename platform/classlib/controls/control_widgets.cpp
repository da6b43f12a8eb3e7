#include "platform/classlib/controls/control_widgets.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>

#include "platform/classlib/base/application.h"
#include "platform/classlib/base/text.h"
#include "platform/classlib/controls/TWinControl.h"
#include "platform/classlib/controls/key_routing.h"
#include "platform/classlib/controls/keys.h"
#include "platform/classlib/controls/keystate.h"
#include "platform/classlib/forms/TForm.h"
#include "platform/classlib/graphics/TCanvas.h"

namespace {

EventErrorHandler& errorHandler() {
  static EventErrorHandler handler;
  return handler;
}

TPoint ToPoint(QPointF p) {
  return {static_cast<int>(p.x()), static_cast<int>(p.y())};
}

// The point on the watched widget (the control's, or an inner one like a scroll area's viewport)
// in the control's client coordinates.
TPoint ControlPoint(TControl& control, QObject* watched, QPointF position) {
  auto* seen = static_cast<QWidget*>(watched);
  QWidget* origin = control.ClientOrigin();
  if (seen == origin) return ToPoint(position);
  return ToPoint(seen->mapTo(origin->window(), position) - origin->mapTo(origin->window(), QPointF(0, 0)));
}

bool MouseEvent(TControl& control, QObject* watched, QEvent* event) {
  auto* mouse = static_cast<QMouseEvent*>(event);
  UpdateKeyState(mouse->modifiers());
  TShiftState shift = MouseShift(mouse->modifiers(), mouse->buttons());
  TPoint local = ControlPoint(control, watched, mouse->position());
  TPoint global = ToPoint(mouse->globalPosition());
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      return control.HandleMousePress(ToMouseButton(mouse->button()), shift, local, global);
    case QEvent::MouseButtonDblClick:
      // A double click arrives as its own event type in place of a second press, so ssDouble is
      // added here; the modifiers and buttons alone cannot show it.
      return control.HandleMouseDoubleClick(ToMouseButton(mouse->button()), shift | ssDouble, local);
    case QEvent::MouseButtonRelease:
      return control.HandleMouseRelease(ToMouseButton(mouse->button()), shift, local, global);
    // Dispatch passes on just four event types, so what is left here is a move.
    default:
      return control.HandleMouseMove(shift, local, global);
  }
}

bool FocusReasonCounts(QEvent* event) {
  // Window activation and popups move no focus inside the window.
  Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
  return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

bool IsMouseEvent(QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
      return true;
    default:
      return false;
  }
}

}  // namespace

bool ControlEventFilter::eventFilter(QObject* watched, QEvent* event) {
  // Must be taken before the handlers run: the pointer clears itself when the widget is destroyed,
  // while watched would dangle.
  QPointer<QObject> alive = watched;
  bool used = false;
  // If a handler throws, used stays false, and the event still goes to the widget as long as that
  // is alive.
  RunHandler([&] { used = Dispatch(watched, event); });
  // A handler that freed the control took its widget along: Qt must not deliver to it.
  return used || !alive;
}

bool ControlEventFilter::Dispatch(QObject* watched, QEvent* event) {
  // An inner widget only takes the presses: focus, keys and size belong to the control's widget.
  if (watched != control_.Widget() && !IsMouseEvent(event)) return event->type() == QEvent::ContextMenu;
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
      if (!control_.Enabled()) return false;
      return MouseEvent(control_, watched, event);
    case QEvent::Resize:
      control_.HandleResize();
      return false;
    case QEvent::Move:
      control_.HandleMove();
      return false;
    case QEvent::KeyPress:
      if (auto* win = dynamic_cast<TWinControl*>(&control_)) {
        auto* key = static_cast<QKeyEvent*>(event);
        UpdateKeyState(key->modifiers());
        return RouteKeyPress(*win, *static_cast<QWidget*>(watched), *key);
      }
      return false;
    case QEvent::KeyRelease:
      if (auto* win = dynamic_cast<TWinControl*>(&control_)) {
        auto* key = static_cast<QKeyEvent*>(event);
        UpdateKeyState(key->modifiers());
        std::uint16_t vk = QtKeyToVirtualKey(key->key());
        if (vk) win->OnKeyUp(win, vk, KeyShift(key->modifiers()));
      }
      return false;
    case QEvent::FocusIn:
      if (auto* win = dynamic_cast<TWinControl*>(&control_)) {
        if (TForm* form = win->ParentForm(); form && form != win) form->HandleFocusChange(win);
        if (!FocusReasonCounts(event)) return false;
        win->focusFromClick_ = static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason;
        win->HandleFocusIn();
      }
      return false;
    case QEvent::FocusOut:
      if (auto* win = dynamic_cast<TWinControl*>(&control_); win && FocusReasonCounts(event))
        win->HandleFocusOut();
      return false;
    case QEvent::ContextMenu:
      return true;  // the class library shows popup menus itself
    default:
      return false;
  }
}

void PaintedWidget::paintEvent(QPaintEvent*) {
  if (!canvas_) {
    RunHandler([this] { control_.Paint(); });
    return;
  }
  // Lives until the end of the function, so the canvas stays tied to the widget for the whole of
  // Paint, even when Paint throws, because RunHandler catches inside this scope.
  CanvasPainting painting(*canvas_, *this);
  RunHandler([this] { control_.Paint(); });
}

void RunHandler(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& error) {
    // An installed handler replaces the application's handling for std::exception only; anything
    // else thrown goes to the application regardless.
    if (errorHandler())
      errorHandler()(error);
    else
      Application->HandleException(nullptr);  // OnException, or the error box
  } catch (...) {
    Application->HandleException(nullptr);
  }
}

// An empty handler brings back the application's own handling.
void SetEventErrorHandler(EventErrorHandler handler) {
  errorHandler() = std::move(handler);
}
