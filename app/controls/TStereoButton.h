// A two-state push button drawn by the program: a 3-D face, an indicator light (OnColor when on,
// OffColor when off) and the caption of the current state below it. A click toggles IsOn and
// then raises OnClick; while the left button is held the button shows pressed as long as the
// pointer is on it.
#pragma once

#include <array>
#include <string>

#include "platform/classlib/controls/TGraphicControl.h"

class TStereoButton : public TGraphicControl {
 public:
  static constexpr std::size_t kMaxCaption = 255;

  explicit TStereoButton(TComponent* owner);
  std::string ClassName() const override { return "TStereoButton"; }

  // The indicator colours by index: 0 off, 1 on. Writing always repaints.
  TColor IndicatorColor(int index) const { return colors_[index ? 1 : 0]; }
  void SetIndicatorColor(int index, TColor value);
  TColor OnColor() const { return IndicatorColor(1); }
  void SetOnColor(TColor value) { SetIndicatorColor(1, value); }
  TColor OffColor() const { return IndicatorColor(0); }
  void SetOffColor(TColor value) { SetIndicatorColor(0, value); }

  // Each repaints only when the value changes; captions keep at most 255 characters.
  bool IsOn() const { return isOn_; }
  void SetIsOn(bool value);
  const std::string& CaptionOn() const { return captionOn_; }
  void SetCaptionOn(const std::string& value) { SetStateCaption(captionOn_, value); }
  const std::string& CaptionOff() const { return captionOff_; }
  void SetCaptionOff(const std::string& value) { SetStateCaption(captionOff_, value); }

  bool ShowIndicator() const { return showIndicator_; }
  // Stores the value and repaints at once, changed or not.
  void SetShowIndicator(bool show);

  bool Pressed() const { return pressed_; }
  bool Tracking() const { return tracking_; }

  void Click() override;
  void Paint() override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

 protected:
  void EnabledChanged() override { Invalidate(); }
  void CaptionChanged() override { Invalidate(); }

 private:
  void SetStateCaption(std::string& caption, const std::string& value);
  void PaintFace();
  void PaintIndicator(const TRect& light, const TRect& fill);
  void PaintCaption(TRect area);

  bool tracking_ = false;
  std::array<TColor, 2> colors_{clSilver, clLime};
  std::string captionOn_;
  std::string captionOff_;
  bool pressed_ = false;
  bool isOn_ = false;
  bool showIndicator_ = true;
};
