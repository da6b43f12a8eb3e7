// A radio button over one QRadioButton. A user's click or code setting Checked true unchecks the
// sibling radio buttons (same parent) and raises OnClick; a button already checked raises
// nothing, and code setting Checked false raises nothing either.
#pragma once

#include "platform/classlib/controls/TWinControl.h"

class QRadioButton;

class TRadioButton : public TWinControl {
 public:
  explicit TRadioButton(TComponent* owner);
  std::string ClassName() const override { return "TRadioButton"; }

  bool Checked() const { return checked_; }
  void SetChecked(bool value);
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment value) { alignment_ = value; }

 protected:
  void CaptionChanged() override;

 private:
  QRadioButton* Radio() const;
  void UserClicked(bool nowChecked);
  void ShowChecked();
  void UncheckSiblings();
  bool checked_ = false;
  TAlignment alignment_ = taRightJustify;
};
