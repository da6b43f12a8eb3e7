// A scroll bar over one QScrollBar. OnScroll(code, var ScrollPos) runs for the user's actions only
// and may change where the bar goes; OnChange runs on every change of Position, code's included.
// Position is clamped to Min..Max.
#pragma once

#include "platform/classlib/controls/TWinControl.h"

class QScrollBar;

enum TScrollBarKind { sbHorizontal, sbVertical };

class TScrollBar : public TWinControl {
 public:
  explicit TScrollBar(TComponent* owner);
  std::string ClassName() const override { return "TScrollBar"; }

  TScrollBarKind Kind() const { return kind_; }
  void SetKind(TScrollBarKind value);
  int Min() const { return min_; }
  void SetMin(int value) { SetParams(position_, value, max_); }
  int Max() const { return max_; }
  void SetMax(int value) { SetParams(position_, min_, value); }
  int Position() const { return position_; }
  void SetPosition(int value) { SetParams(value, min_, max_); }
  void SetParams(int position, int min, int max);
  int SmallChange() const { return smallChange_; }
  void SetSmallChange(int value);
  int LargeChange() const { return largeChange_; }
  void SetLargeChange(int value);

  TNotifyEvent OnChange;
  TScrollEvent OnScroll;

 protected:
  virtual void Change() { OnChange(this); }
  virtual void Scroll(TScrollCode code, int& position) { OnScroll(this, code, position); }

 private:
  QScrollBar* Bar() const;
  void UserAction(int action);
  void UserReleased();
  void ValueFromWidget(int value);
  TScrollBarKind kind_ = sbHorizontal;
  int min_ = 0;
  int max_ = 100;
  int position_ = 0;
  int smallChange_ = 1;
  int largeChange_ = 1;
};
