// A fader bank bound to the sound: fader I shows parameter LsbI between MinI (its minimum end) and
// MaxI. Moves from the fader bank's own layout passes write nothing; the knobs then go back to
// the sound's values.
#pragma once

#include <array>
#include <cstdint>

#include "edition/mixer/TMIXER.h"
#include "edition/params/edition_control.h"

class TMYMIXER : public TMIXER, public EditionControl {
 public:
  static constexpr int kFaders = 10;

  explicit TMYMIXER(TComponent* owner);
  std::string ClassName() const override { return "TMYMIXER"; }

  // Published as Lsb0..Lsb9, Min0..Min9, Max0..Max9.
  std::array<std::int32_t, kFaders> Lsb;
  std::array<std::int32_t, kFaders> Min{};
  std::array<std::int32_t, kFaders> Max{};

  // 0 for an index outside 0..9.
  std::int32_t GetLsb(int i) const;
  std::int32_t GetMin(int i) const;
  std::int32_t GetMax(int i) const;
  // Puts fader I's knob at Value (no event); nothing for a fader whose Max is below its Min.
  void PutCursorValue(int i, std::int32_t value);
  std::int32_t GetCursorValue(int i) const;

  void SetDesignMode(bool design) override;
  void Refresh(TObject* sender, std::int32_t index) override;
  bool RefreshedAsSender() const override { return true; }
  // The fader bank's OnOneChange: fader I moved.
  void CursorChange(TObject* sender, std::uint8_t index);

 protected:
  void LaidOut() override;

 private:
  bool Bound(int i) const {
    return i >= 0 && i < kFaders && Max[static_cast<std::size_t>(i)] >= Min[static_cast<std::size_t>(i)];
  }
  EditionControlHost* OwnerWindow = nullptr;
};
