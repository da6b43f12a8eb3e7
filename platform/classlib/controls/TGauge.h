// A windowless progress gauge: Progress clamped to MinValue..MaxValue (0..100), shown as a bar or
// as text with the percentage.
#pragma once

#include "platform/classlib/controls/TGraphicControl.h"
#include "platform/classlib/forms/frame_metrics.h"

enum TGaugeKind { gkText, gkHorizontalBar, gkVerticalBar, gkPie, gkNeedle };

class TGauge : public TGraphicControl {
 public:
  explicit TGauge(TComponent* owner);
  std::string ClassName() const override { return "TGauge"; }

  TGaugeKind Kind() const { return kind_; }
  void SetKind(TGaugeKind value) { Set(kind_, value); }
  int MinValue() const { return minValue_; }
  void SetMinValue(int value);
  int MaxValue() const { return maxValue_; }
  void SetMaxValue(int value);
  int Progress() const { return progress_; }
  void SetProgress(int value);
  // Adds a signed step to the stored progress and leaves the rest to SetProgress: from 40, a value
  // of -15 asks for 25.
  void AddProgress(int value) { SetProgress(progress_ + value); }
  int PercentDone() const;
  bool ShowText() const { return showText_; }
  void SetShowText(bool value) { Set(showText_, value); }
  TColor ForeColor() const { return foreColor_; }
  void SetForeColor(TColor value) { Set(foreColor_, value); }
  TColor BackColor() const { return backColor_; }
  void SetBackColor(TColor value) { Set(backColor_, value); }
  TFormBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TFormBorderStyle value) { Set(borderStyle_, value); }

  void Paint() override;

 private:
  // Setters of values that need no range check share this. T is deduced from both arguments, so
  // field and value must have the same type. The repaint is requested even when the value stays
  // the same.
  template <class T>
  void Set(T& field, T value) {
    field = value;
    Invalidate();
  }
  TGaugeKind kind_ = gkHorizontalBar;
  // The starting numbers agree with each other: progress 0 lies within 0 to 100, so a new gauge is
  // in range before a setter has run.
  int minValue_ = 0;
  int maxValue_ = 100;
  int progress_ = 0;
  bool showText_ = true;
  TColor foreColor_ = clBlack;
  TColor backColor_ = clWhite;
  TFormBorderStyle borderStyle_ = bsSingle;
};
