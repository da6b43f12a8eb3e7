// One fader track of a fader bank: a panel with a groove and eleven ticks, and a knob whose place
// gives the fader's value.
#pragma once

#include <cstdint>

#include "edition/mixer/fader_geometry.h"
#include "platform/classlib/controls/TPanel.h"

class TCURSEUR;
class TMIXER;

class TCUR : public TPanel {
 public:
  // Owner is the mixer; the fader is placed on it and takes its kind.
  explicit TCUR(TComponent* owner);
  std::string ClassName() const override { return "TCUR"; }

  TCURSEUR* Knob() const { return knob_; }
  std::uint8_t Index = 0;
  bool IsMaster = false;

  // Published: Kind (default ckHorizontal), OnChange, OnResize (the panel's).
  TCURKIND Kind() const { return kind_; }
  void SetKind(TCURKIND value);

  // The fader's travel for its current size, and the knob's place on it.
  FaderTravel Travel() const;
  int KnobPosition() const;
  void MoveKnobTo(int position);

  std::int32_t PositionToValue(std::int32_t Min, std::int32_t Max) const;
  // Offset steps of Span from the minimum; raises no event.
  void ValueToPosition(std::int32_t Offset, std::int32_t Span);
  // The knob to its minimum, reported; the master takes every fader along.
  void PlaceKnob();
  // Reports an ordinary fader's move to its mixer; the master reports nothing.
  void NotifyChange();
  // Never raised by the fader itself.
  TNotifyEvent OnChange;

  // The fader's resize handler: sizes the knob and puts it at its minimum, reporting nothing.
  void Resize(TObject* Sender);
  using TPanel::Resize;

  // The mixer whose fader this is, or nullptr: a fader that is not in its parent's list (one being
  // made, or one placed on a mixer by someone else) reports to nobody.
  TMIXER* Mixer() const;

  void Paint() override;

 private:
  TCURSEUR* knob_ = nullptr;
  TCURKIND kind_ = ckHorizontal;
};
