// A fader bank: a row (vertical faders) or a column (horizontal faders) of 1 to 10 fader tracks,
// the last optionally a master that moves the others. It knows nothing of sounds: its user turns
// knob places into values and reports its knob moves through OnOneChange.
#pragma once

#include <cstdint>
#include <vector>

#include "edition/mixer/TCUR.h"
#include "edition/mixer/notify_index.h"
#include "platform/classlib/controls/TPanel.h"

class TMIXER : public TPanel {
 public:
  explicit TMIXER(TComponent* owner);
  std::string ClassName() const override { return "TMIXER"; }

  // Published, in stored order: OnOneChange, OnChange, OnResize (the panel's), WithMaster,
  // NumOfScroll, Kind, WithMinMax.
  TNOTIFYINDEX OnOneChange;
  TNotifyEvent OnChange;

  bool WithMaster() const { return withMaster_; }
  void SetWithMaster(bool value);
  // Fader tracks, the master included; outside 1..10 is ignored.
  std::uint8_t NumOfScroll() const { return numOfScroll_; }
  void SetNumOfScroll(std::uint8_t value);
  TCURKIND Kind() const { return kind_; }
  void SetKind(TCURKIND value);
  // Stored with a layout; it changes nothing.
  bool WithMinMax = false;

  // Ordinary faders: NumOfScroll, less the master's track while WithMaster is set.
  int FaderCount() const;
  // The faders in index order; only these count, whatever else sits on the mixer.
  const std::vector<TCUR*>& Faders() const { return faders_; }
  // Fader I, or nullptr.
  TCUR* Fader(int index) const;

  void DoOneChange(std::uint8_t Index);
  // Lays the faders out and puts every knob at its minimum (the mixer's resize handler).
  void ArrangeFaders();
  // Moves every ordinary fader that can: by Delta (Mode 8) or to Position (Mode 16).
  void MoveAllFaders(std::int32_t Position, std::int16_t Delta, std::uint8_t Mode);

  // True while the mixer lays its faders out again (a resize, a new count, kind or master): the
  // moves reported meanwhile come from the layout, not from the user.
  bool LayingOut() const { return layoutDepth_ > 0; }

 protected:
  // Runs when the outermost layout pass has ended.
  virtual void LaidOut() {}

 private:
  class LayoutPass;
  void DestroyFaders();

  std::vector<TCUR*> faders_;
  bool withMaster_ = false;
  std::uint8_t numOfScroll_ = 0;
  TCURKIND kind_ = ckHorizontal;
  int layoutDepth_ = 0;
  unsigned generation_ = 0;  // counts the rebuilds of the faders, so a walk notices one
};
