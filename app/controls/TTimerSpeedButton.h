// The speed button of the spin arrows: it can show a focus mark, and with AutoRepeat it clicks
// again and again while it is held down: first 400 ms after the press, then every 100 ms, as
// long as the pointer stays on it. The ordinary click on release comes on top.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/classlib/controls/TSpeedButton.h"
#include "platform/os/timer.h"

class TTimerSpeedButton : public TSpeedButton {
 public:
  using TArrowFlags = std::uint8_t;
  static constexpr TArrowFlags ShowFocusMark = 0x01;  // draw the dotted focus rectangle
  static constexpr TArrowFlags AutoRepeat = 0x02;     // click repeatedly while held

  static constexpr std::uint32_t kFirstRepeatMs = 400;
  static constexpr std::uint32_t kNextRepeatMs = 100;

  explicit TTimerSpeedButton(TComponent* owner);
  ~TTimerSpeedButton() override;
  std::string ClassName() const override { return "TTimerSpeedButton"; }

  TArrowFlags ArrowFlags() const { return arrowFlags_; }
  // Changes the flags only; whoever changes the focus mark invalidates the button.
  void SetArrowFlags(TArrowFlags flags) { arrowFlags_ = flags; }
  void IncludeFlag(TArrowFlags flag) { arrowFlags_ |= flag; }
  void ExcludeFlag(TArrowFlags flag) { arrowFlags_ &= static_cast<TArrowFlags>(~flag); }
  // The repeat timer, made on the first press that needs it (nullptr before).
  const TTimer* AutoRepeatTimer() const { return autoRepeatTimer_.get(); }

  void Paint() override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

 private:
  void RepeatTick();

  std::unique_ptr<TTimer> autoRepeatTimer_;
  TArrowFlags arrowFlags_ = 0;
};
