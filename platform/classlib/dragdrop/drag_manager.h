// The class library's own drag manager, in-process and across the program's windows (not the
// desktop's drag and drop). A left press on a dmAutomatic control arms a drag; it starts once the
// pointer has moved kDragThreshold pixels, and a release before that is an ordinary click. While
// dragging, the enabled control under the pointer in any form gets OnDragOver (Accept starts true
// only when it has the handler); the release drops on it only when its last OnDragOver accepted;
// the source always gets OnEndDrag, with a nil target when nothing was dropped. Esc cancels.
#pragma once

#include "platform/classlib/controls/guarded.h"
#include "platform/classlib/graphics/geometry.h"

class TControl;

inline constexpr int kDragThreshold = 5;

class TDragManager {
 public:
  // A left press on a dmAutomatic control.
  void Arm(TControl& source, TPoint global);
  // BeginDrag from code: immediate starts at once, otherwise waits for the threshold.
  void Begin(TControl& source, bool immediate);
  // A pointer move seen by Receiver; true when the drag used it.
  bool Move(TControl& receiver, TPoint global);
  // A left release; true when it ended a started drag (so it is no click).
  bool Finish(TControl& receiver, TPoint global);
  void Cancel();
  // The control being dragged once the drag has started, else nullptr.
  TControl* Source() const { return started_ ? source_.Get() : nullptr; }
  bool Active() const { return started_ && source_; }
  void ControlDestroyed(const TControl* control);

 private:
  void Start();
  void Over(TPoint global);
  void End(TControl* dropTarget, TPoint local);
  void Reset();

  TGuarded<TControl> source_;
  TGuarded<TControl> target_;  // the control the last OnDragOver ran on
  TPoint pressedAt_;
  bool armed_ = false;
  bool started_ = false;
  bool accepted_ = false;
};

TDragManager& DragManager();
// The enabled control under a screen point in the topmost visible form there (in stacking order,
// not activation order; minimised forms cover nothing), or nullptr.
TControl* FindDragTarget(TPoint global);
