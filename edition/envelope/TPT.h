// A point marker of an envelope: a small shape the user drags with the left button alone.
#pragma once

#include <cstdint>

#include "platform/classlib/controls/TShape.h"

class TMYENV;

class TPT : public TShape {
 public:
  // Owner is the envelope; Index the point's number, from 1.
  TPT(TComponent* owner, std::uint8_t index);
  std::string ClassName() const override { return "TPT"; }

  // Offsets from the pointer to the marker's Left and Top, taken when a drag starts.
  std::int16_t GrabX = 0;
  std::int16_t GrabY = 0;
  std::uint8_t Index = 0;
  TMYENV* Envelope = nullptr;

  // The marker's centre, in the envelope's coordinates.
  TPoint Center() const;
  // A point of the marker in the envelope's coordinates.
  int ToParentX(int x) const { return Left() + x; }
  int ToParentY(int y) const { return Top() + y; }

  void PointMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void PointMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void PointMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
};
