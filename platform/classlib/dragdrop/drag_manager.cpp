#include "platform/classlib/dragdrop/drag_manager.h"

#include <QCursor>
#include <cstdlib>

#include "platform/classlib/controls/TControl.h"
#include "platform/classlib/controls/control_widgets.h"
#include "platform/classlib/forms/TForm.h"
#include "platform/classlib/forms/screen.h"
#include "platform/classlib/graphics/cursors.h"

namespace {

TPoint Local(const TControl& control, TPoint global) {
  return control.ScreenToClient(global);
}

// The source holds the mouse while dragging, so its cursor is the one shown.
void SetDragCursor(TControl* source, bool accepted) {
  if (source) source->Widget()->setCursor(CursorToQCursor(accepted ? crDrag : crNoDrop));
}

void RestoreCursor(TControl* source) {
  if (source) source->SetCursor(source->Cursor());
}

}  // namespace

TDragManager& DragManager() {
  static TDragManager manager;
  return manager;
}

TControl* FindDragTarget(TPoint global) {
  QPoint point(global.X, global.Y);
  for (TForm* form : Screen().StackingOrder()) {
    QWidget* top = form->Widget();
    if (!top->isVisible() || top->isMinimized() || !top->geometry().contains(point)) continue;
    QWidget* hit = top->childAt(top->mapFromGlobal(point));
    for (TControl* control = TControl::FromWidget(hit ? hit : top); control; control = control->Parent())
      if (control->Enabled()) return control;
    return nullptr;  // a disabled window still covers the ones below it
  }
  return nullptr;
}

void TDragManager::Arm(TControl& source, TPoint global) {
  Reset();
  source_ = &source;
  pressedAt_ = global;
  armed_ = true;
}

void TDragManager::Begin(TControl& source, bool immediate) {
  QPoint pos = QCursor::pos();
  Arm(source, {pos.x(), pos.y()});
  if (immediate) Start();
}

void TDragManager::Start() {
  armed_ = false;
  started_ = true;
  SetDragCursor(source_.Get(), false);
}

bool TDragManager::Move(TControl& receiver, TPoint global) {
  if (source_.Get() != &receiver || (!armed_ && !started_)) return false;
  if (armed_) {
    if (std::abs(global.X - pressedAt_.X) < kDragThreshold &&
        std::abs(global.Y - pressedAt_.Y) < kDragThreshold)
      return true;
    Start();
  }
  Over(global);
  return true;
}

void TDragManager::Over(TPoint global) {
  TControl* source = source_.Get();
  TControl* target = FindDragTarget(global);
  TControl* previous = target_.Get();
  if (previous && previous != target) {
    bool ignored = false;
    TPoint p = Local(*previous, global);
    RunHandler([&] { previous->OnDragOver(previous, source, p.X, p.Y, dsDragLeave, ignored); });
  }
  target_ = target;
  accepted_ = false;
  if (target) {
    bool accept = static_cast<bool>(target->OnDragOver);
    TPoint p = Local(*target, global);
    TDragState state = target == previous ? dsDragMove : dsDragEnter;
    RunHandler([&] { target->OnDragOver(target, source, p.X, p.Y, state, accept); });
    accepted_ = accept;
  }
  SetDragCursor(source, accepted_);
}

bool TDragManager::Finish(TControl& receiver, TPoint global) {
  if (source_.Get() != &receiver) return false;
  if (!started_) {
    Reset();
    return false;
  }
  TControl* target = FindDragTarget(global);
  if (target != target_.Get()) Over(global);
  target = target_.Get();
  TPoint local = target ? Local(*target, global) : TPoint{};
  End(accepted_ ? target : nullptr, local);
  return true;
}

void TDragManager::Cancel() {
  if (!started_) {
    Reset();
    return;
  }
  if (TControl* previous = target_.Get()) {
    bool ignored = false;
    RunHandler([&] { previous->OnDragOver(previous, source_.Get(), 0, 0, dsDragLeave, ignored); });
  }
  End(nullptr, {});
}

void TDragManager::End(TControl* dropTarget, TPoint local) {
  // The drop handler may free the source (or the target with it): both are re-read afterwards.
  TGuarded<TControl> source = source_.Get();
  TGuarded<TControl> target = dropTarget;
  Reset();
  if (dropTarget) RunHandler([&] { dropTarget->OnDragDrop(dropTarget, source.Get(), local.X, local.Y); });
  if (TControl* s = source.Get()) {
    TPoint at = dropTarget ? local : TPoint{};
    RunHandler([&] { s->OnEndDrag(s, target.Get(), at.X, at.Y); });
  }
}

void TDragManager::Reset() {
  if (started_) RestoreCursor(source_.Get());
  source_ = nullptr;
  target_ = nullptr;
  armed_ = started_ = accepted_ = false;
}

void TDragManager::ControlDestroyed(const TControl* control) {
  if (source_.Get() == control) Reset();
  if (target_.Get() == control) target_ = nullptr;
}
