// A label: a windowless caption (CR breaks a line, "&" underlines), AutoSize, WordWrap,
// Transparent, Alignment and the control its accelerator focuses.
#pragma once

#include "platform/classlib/controls/TWinControl.h"

class QLabel;

class TLabel : public TControl {
 public:
  explicit TLabel(TComponent* owner);
  std::string ClassName() const override { return "TLabel"; }

  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool value);
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool value);
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool value);
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment value);
  bool ShowAccelChar() const { return showAccelChar_; }
  void SetShowAccelChar(bool value);
  // Reads as nullptr once that control is destroyed.
  TWinControl* FocusControl() const { return focusControl_.Get(); }
  void SetFocusControl(TWinControl* control) { focusControl_ = control; }

 protected:
  void CaptionChanged() override { Refresh(); }
  void ColorChanged() override;
  void FontChanged() override { Refresh(); }

 private:
  QLabel* Label() const;
  void Refresh();
  void AdjustSize();
  bool autoSize_ = true;
  bool wordWrap_ = false;
  bool transparent_ = false;
  bool showAccelChar_ = true;
  TAlignment alignment_ = taLeftJustify;
  TGuarded<TWinControl> focusControl_;
};
