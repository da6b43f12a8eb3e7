#include "edition/envelope/TPT.h"

#include "edition/envelope/TMYENV.h"
#include "platform/classlib/graphics/cursors.h"

TPT::TPT(TComponent* owner, std::uint8_t index) : TShape(owner) {
  Envelope = dynamic_cast<TMYENV*>(owner);
  SetParent(Envelope);
  Index = index;
  if (index > 0) {
    SetCursor(crCross);
    OnMouseDown = TMouseEvent(this, &TPT::PointMouseDown, "PointMouseDown");
    OnMouseMove = TMouseMoveEvent(this, &TPT::PointMouseMove, "PointMouseMove");
    OnMouseUp = TMouseEvent(this, &TPT::PointMouseUp, "PointMouseUp");
  }
  SetParentShowHint(false);
  SetShowHint(false);
  SetShape(stSquare);
}

TPoint TPT::Center() const {
  return {Left() + Width() / 2, Top() + Height() / 2};
}

void TPT::PointMouseDown(TObject*, TMouseButton, TShiftState Shift, int X, int Y) {
  if (!Envelope || Envelope->ReadOnly() || Shift != ssLeft) return;
  GrabX = static_cast<std::int16_t>(Left() - ToParentX(X));
  GrabY = static_cast<std::int16_t>(Top() - ToParentY(Y));
}

void TPT::PointMouseMove(TObject*, TShiftState Shift, int X, int Y) {
  if (!Envelope || Envelope->ReadOnly() || Shift != ssLeft) return;
  Envelope->DragPoint(Index, ToParentX(X) + GrabX, ToParentY(Y) + GrabY);
}

void TPT::PointMouseUp(TObject*, TMouseButton, TShiftState Shift, int, int) {
  // Another button let go while the left one still drags: the grab starts afresh.
  if (!Envelope || Envelope->ReadOnly() || Shift != ssLeft) return;
  GrabX = 0;
  GrabY = 0;
}
