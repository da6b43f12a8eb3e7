#include "app/controls/TSpinButton.h"

#include "platform/classlib/graphics/resources.h"

TSpinButton::TSpinButton(TComponent* owner) : TWinControl(owner) {
  // Opaque: the button face shows wherever the arrows leave a gap. A click on an arrow moves the
  // focus as the arrows decide.
  SetOpaque(true);
  upArrow_ = MakeArrowButton();
  downArrow_ = MakeArrowButton();
  SetUpGlyph(nullptr);
  SetDownGlyph(nullptr);
  SetBounds(Left(), Top(), 20, 25);
  markedArrow_ = upArrow_;
}

TTimerSpeedButton* TSpinButton::MakeArrowButton() {
  auto* arrow = CreateComponent<TTimerSpeedButton>(*this);
  arrow->SetParent(this);
  arrow->SetVisible(true);
  arrow->SetEnabled(true);
  arrow->SetArrowFlags(TTimerSpeedButton::AutoRepeat);
  arrow->SetNumGlyphs(1);
  arrow->OnClick = TNotifyEvent(this, &TSpinButton::ArrowClick, "ArrowClick");
  arrow->OnMouseDown = TMouseEvent(this, &TSpinButton::ArrowMouseDown, "ArrowMouseDown");
  return arrow;
}

void TSpinButton::SetArrowGlyph(TTimerSpeedButton& arrow, const TBitmap* bitmap, const char* resource) {
  if (bitmap) {
    arrow.Glyph().Assign(*bitmap);
    return;
  }
  arrow.Glyph().Assign(*LoadBitmapResource(resource));
  arrow.SetNumGlyphs(1);
  arrow.Invalidate();
}

void TSpinButton::SetKind(TSPINKIND value) {
  if (value == kind_) return;
  kind_ = value;
  int width = Width();
  int height = Height();
  LayoutArrows(width, height);
}

void TSpinButton::LayoutArrows(int& width, int& height) {
  if (!upArrow_ || !downArrow_ || (ComponentState & csLoading)) return;
  SpinArrowBounds bounds = LayoutSpinArrows(kind_, width, height);
  upArrow_->SetBounds(bounds.up.Left, bounds.up.Top, bounds.up.Width(), bounds.up.Height());
  downArrow_->SetBounds(bounds.down.Left, bounds.down.Top, bounds.down.Width(), bounds.down.Height());
}

void TSpinButton::SetBounds(int left, int top, int width, int height) {
  LayoutArrows(width, height);
  TWinControl::SetBounds(left, top, width, height);
}

void TSpinButton::FitToArrows() {
  int width = Width();
  int height = Height();
  LayoutArrows(width, height);
  if (width != Width() || height != Height()) SetBounds(Left(), Top(), width, height);
}

void TSpinButton::Loaded() {
  TWinControl::Loaded();
  FitToArrows();
}

void TSpinButton::HandleResize() {
  FitToArrows();
}

void TSpinButton::ArrowClick(TObject* sender) {
  if (sender == upArrow_)
    OnUpClick(this);
  else if (sender == downArrow_)
    OnDownClick(this);
}

void TSpinButton::ArrowMouseDown(TObject* sender, TMouseButton button, TShiftState, int, int) {
  if (button != mbLeft) return;
  FocusArrow(sender == upArrow_ ? upArrow_ : downArrow_);
  TWinControl* focus = FocusControl();
  if (focus && focus->TabStop() && focus->CanFocus() && !focus->Focused())
    focus->SetFocus();
  else if (TabStop() && !Focused() && CanFocus())
    SetFocus();
}

void TSpinButton::FocusArrow(TTimerSpeedButton* arrow) {
  if (!TabStop() || !CanFocus() || arrow == markedArrow_) return;
  markedArrow_->ExcludeFlag(TTimerSpeedButton::ShowFocusMark);
  markedArrow_->Invalidate();
  markedArrow_ = arrow;
  if (!Focused()) return;
  markedArrow_->IncludeFlag(TTimerSpeedButton::ShowFocusMark);
  markedArrow_->Invalidate();
  Invalidate();
}

void TSpinButton::SetFocusMark(bool shown) {
  if (shown)
    markedArrow_->IncludeFlag(TTimerSpeedButton::ShowFocusMark);
  else
    markedArrow_->ExcludeFlag(TTimerSpeedButton::ShowFocusMark);
  markedArrow_->Invalidate();
}

void TSpinButton::HandleFocusIn() {
  SetFocusMark(true);
  TWinControl::HandleFocusIn();
}

void TSpinButton::HandleFocusOut() {
  SetFocusMark(false);
  TWinControl::HandleFocusOut();
}

bool TSpinButton::HandleKeyDown(std::uint16_t& key, TShiftState) {
  // The arrow keys and Space belong to the spin button; OnKeyDown is not raised.
  switch (key) {
    case VK_UP:
      FocusArrow(upArrow_);
      upArrow_->Click();
      break;
    case VK_DOWN:
      FocusArrow(downArrow_);
      downArrow_->Click();
      break;
    case VK_SPACE:
      markedArrow_->Click();
      break;
    default:
      break;
  }
  return false;
}
