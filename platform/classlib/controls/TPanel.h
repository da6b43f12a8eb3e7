// A panel: bevels, border, a vertically centred caption with "&" shown as an underline, and
// children of its own.
#pragma once

#include "platform/classlib/controls/TWinControl.h"
#include "platform/classlib/controls/bevels.h"
#include "platform/classlib/forms/frame_metrics.h"

class TPanel : public TWinControl {
 public:
  explicit TPanel(TComponent* owner);
  std::string ClassName() const override { return "TPanel"; }

  TPanelBevel BevelOuter() const { return bevelOuter_; }
  void SetBevelOuter(TPanelBevel value) { Set(bevelOuter_, value); }
  TPanelBevel BevelInner() const { return bevelInner_; }
  void SetBevelInner(TPanelBevel value) { Set(bevelInner_, value); }
  int BevelWidth() const { return bevelWidth_; }
  void SetBevelWidth(int value) { Set(bevelWidth_, value < 1 ? 1 : value); }
  int BorderWidth() const { return borderWidth_; }
  void SetBorderWidth(int value) { Set(borderWidth_, value < 0 ? 0 : value); }
  TFormBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TFormBorderStyle value) { Set(borderStyle_, value); }
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment value) { Set(alignment_, value); }
  bool Ctl3D() const { return ctl3D_; }
  void SetCtl3D(bool value) { ctl3D_ = value; }

  TCanvas& Canvas() { return canvas_; }
  TNotifyEvent OnResize;

  void Paint() override;
  void Resize() override { OnResize(this); }

 protected:
  void CaptionChanged() override { Invalidate(); }
  void FontChanged() override;

 private:
  template <class T>
  void Set(T& field, T value) {
    field = value;
    Invalidate();
  }
  TCanvas canvas_;
  TPanelBevel bevelOuter_ = bvRaised;
  TPanelBevel bevelInner_ = bvNone;
  int bevelWidth_ = 1;
  int borderWidth_ = 0;
  TFormBorderStyle borderStyle_ = bsNone;
  TAlignment alignment_ = taCenter;
  bool ctl3D_ = true;
};
