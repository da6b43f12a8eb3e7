// A windowless speed button: a glyph (NumGlyphs cells: up, disabled, down, stay-down) and a
// caption. It holds the mouse from the press; OnClick runs on a left release inside it, after
// OnMouseUp. With a GroupIndex it stays down and releases the other buttons of its group.
#pragma once

#include "platform/classlib/controls/TGraphicControl.h"
#include "platform/classlib/graphics/TBitmap.h"

class TSpeedButton : public TGraphicControl {
 public:
  explicit TSpeedButton(TComponent* owner);
  std::string ClassName() const override { return "TSpeedButton"; }

  TBitmap& Glyph() { return glyph_; }
  int NumGlyphs() const { return numGlyphs_; }
  void SetNumGlyphs(int value);
  bool Down() const { return down_; }
  void SetDown(bool value);
  int GroupIndex() const { return groupIndex_; }
  void SetGroupIndex(int value) { groupIndex_ = value; }
  bool AllowAllUp() const { return allowAllUp_; }
  void SetAllowAllUp(bool value) { allowAllUp_ = value; }
  int Margin() const { return margin_; }
  void SetMargin(int value);
  int Spacing() const { return spacing_; }
  void SetSpacing(int value);
  // Pressed by the mouse right now (shown down).
  bool Pressed() const { return pressed_ && inside_; }

  void Paint() override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

 protected:
  void CaptionChanged() override { Invalidate(); }
  void EnabledChanged() override { Invalidate(); }

 private:
  void ReleaseGroup();
  TBitmap glyph_;
  int numGlyphs_ = 1;
  bool down_ = false;
  int groupIndex_ = 0;
  bool allowAllUp_ = false;
  int margin_ = -1;
  int spacing_ = 4;
  bool pressed_ = false;
  bool inside_ = false;
};
