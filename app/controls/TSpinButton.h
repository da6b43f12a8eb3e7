// A pair of arrow buttons, stacked (vertical) or side by side (horizontal), whose arrows repeat
// while held. With TabStop it takes the focus, marks one arrow, and answers Up, Down and Space.
#pragma once

#include <string>

#include "app/controls/TTimerSpeedButton.h"
#include "app/controls/spin_layout.h"
#include "platform/classlib/controls/TWinControl.h"
#include "platform/classlib/graphics/TBitmap.h"

class TSpinButton : public TWinControl {
 public:
  explicit TSpinButton(TComponent* owner);
  std::string ClassName() const override { return "TSpinButton"; }

  TSPINKIND Kind() const { return kind_; }
  // A new kind lays the arrows out again; the control keeps its size.
  void SetKind(TSPINKIND value);

  // The arrows' pictures. Setting nullptr restores the program's own arrow bitmap.
  TBitmap& UpGlyph() { return upArrow_->Glyph(); }
  TBitmap& DownGlyph() { return downArrow_->Glyph(); }
  void SetUpGlyph(const TBitmap* bitmap) { SetArrowGlyph(*upArrow_, bitmap, "SpinUp"); }
  void SetDownGlyph(const TBitmap* bitmap) { SetArrowGlyph(*downArrow_, bitmap, "SpinDown"); }

  // The control that takes the focus when an arrow is pressed.
  TWinControl* FocusControl() const { return focusControl_.Get(); }
  void SetFocusControl(TWinControl* control) { focusControl_ = control; }

  TNotifyEvent OnUpClick;
  TNotifyEvent OnDownClick;

  TTimerSpeedButton* UpArrow() const { return upArrow_; }
  TTimerSpeedButton* DownArrow() const { return downArrow_; }
  TTimerSpeedButton* MarkedArrow() const { return markedArrow_; }

  // Passes the size through the arrow layout, which may raise it, before applying it.
  void SetBounds(int left, int top, int width, int height) override;
  void Loaded() override;
  void HandleResize() override;
  bool HandleKeyDown(std::uint16_t& key, TShiftState shift) override;
  void HandleFocusIn() override;
  void HandleFocusOut() override;

 private:
  TTimerSpeedButton* MakeArrowButton();
  void SetArrowGlyph(TTimerSpeedButton& arrow, const TBitmap* bitmap, const char* resource);
  void LayoutArrows(int& width, int& height);
  // Lays the arrows out for the current size, growing the control when the layout asks for it.
  void FitToArrows();
  void ArrowClick(TObject* sender);
  void ArrowMouseDown(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);
  void FocusArrow(TTimerSpeedButton* arrow);
  void SetFocusMark(bool shown);

  TSPINKIND kind_ = spkVertical;
  TTimerSpeedButton* markedArrow_ = nullptr;
  TGuarded<TWinControl> focusControl_;
  TTimerSpeedButton* upArrow_ = nullptr;
  TTimerSpeedButton* downArrow_ = nullptr;
};
