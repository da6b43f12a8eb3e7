// A windowless surface its OnPaint handler draws on, through Canvas.
#pragma once

#include "platform/classlib/controls/TGraphicControl.h"

class TPaintBox : public TGraphicControl {
 public:
  explicit TPaintBox(TComponent* owner) : TGraphicControl(owner) {
    SetParentColor(true);
    SetBounds(0, 0, 105, 105);
  }
  std::string ClassName() const override { return "TPaintBox"; }

  TNotifyEvent OnPaint;
  void Paint() override { OnPaint(this); }
};
