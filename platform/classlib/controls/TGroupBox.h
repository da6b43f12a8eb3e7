// A group box over one QGroupBox: a captioned frame holding other controls.
#pragma once

#include "platform/classlib/controls/TWinControl.h"

class TGroupBox : public TWinControl {
 public:
  explicit TGroupBox(TComponent* owner);
  std::string ClassName() const override { return "TGroupBox"; }

 protected:
  void CaptionChanged() override;
};
