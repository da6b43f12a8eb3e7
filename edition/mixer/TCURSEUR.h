// A fader's knob: a pointer-shaped graphic control dragged along its track with the left or the
// right button alone. On the master fader the left button moves every other fader by the same
// amount, the right button sets them to the master's place, and a double click does the same
// without a drag.
#pragma once

#include <cstdint>

#include "platform/classlib/controls/TGraphicControl.h"

class TCUR;

class TCURSEUR : public TGraphicControl {
 public:
  explicit TCURSEUR(TComponent* owner);
  std::string ClassName() const override { return "TCURSEUR"; }

  // The mouse coordinate along the travel (knob coordinates) at the last qualifying press.
  std::int16_t GrabPoint = 0;

  // The knob's own press and move handlers, bound to its events by the fader.
  void KnobMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void KnobMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  // The master's double click: every ordinary fader to the master's place.
  void MasterDblClick(TObject* Sender);

  void Paint() override;

 private:
  TCUR* Fader() const;
};
