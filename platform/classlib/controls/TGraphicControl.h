// Base of the windowless, custom-drawn controls (speed button, image, shape, paint box, gauge):
// a plain widget below its windowed siblings, painted through a TCanvas in the class library's
// pixel rules.
#pragma once

#include "platform/classlib/controls/TControl.h"
#include "platform/classlib/graphics/TCanvas.h"

class TGraphicControl : public TControl {
 public:
  std::string ClassName() const override { return "TGraphicControl"; }
  TCanvas& Canvas() { return canvas_; }

 protected:
  explicit TGraphicControl(TComponent* owner);
  void FontChanged() override;

 private:
  friend class PaintedWidget;
  TCanvas canvas_;
};
