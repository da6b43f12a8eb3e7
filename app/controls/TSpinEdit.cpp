#include "app/controls/TSpinEdit.h"

#include "app/controls/spin_edit_rules.h"
#include "platform/os/system.h"

namespace {

// The character height of the system font and the thin border, at the screen's 96 dpi.
constexpr int kSystemFontHeight = 16;
constexpr int kBorderHeight = 1;

}  // namespace

TSpinEdit::TSpinEdit(TComponent* owner) : TEdit(owner) {
  // The spin button sits inside the edit, so a press on an arrow would hand Qt's click focus up
  // to the edit. A click on the edit itself gives the focus in HandleMousePress instead, and a
  // press on an arrow leaves it to the spin button's FocusControl.
  SetClickFocus(false);
  spinButton_ = CreateComponent<TSpinButton>(*this);
  spinButton_->SetBounds(0, 0, 15, 17);
  spinButton_->SetVisible(true);
  spinButton_->SetParent(this);
  spinButton_->SetFocusControl(this);
  spinButton_->OnUpClick = TNotifyEvent([this](TObject*) { StepUp(); }, "StepUp");
  spinButton_->OnDownClick = TNotifyEvent([this](TObject*) { StepDown(); }, "StepDown");
  SetText("0");
  FitToSize();
}

TSpinEdit::~TSpinEdit() {
  spinButton_ = nullptr;
}

std::int32_t TSpinEdit::Clamp(std::int64_t value) const {
  return ClampSpinValue(value, minValue_, maxValue_);
}

std::int32_t TSpinEdit::Value() const {
  return SpinTextValue(Text(), minValue_);
}

void TSpinEdit::SetValue(std::int32_t value) {
  SetText(std::to_string(Clamp(value)));
}

bool TSpinEdit::CharAllowed(char key) const {
  return SpinCharAllowed(key);
}

void TSpinEdit::StepUp() {
  Step(true);
}

void TSpinEdit::StepDown() {
  Step(false);
}

void TSpinEdit::Step(bool up) {
  if (ReadOnly()) {
    MessageBeep(0);
    return;
  }
  SetValue(StepSpinValue(Value(), increment_, up, minValue_, maxValue_));
}

void TSpinEdit::CutToClipboard() {
  if (CanEditText()) TEdit::CutToClipboard();
}

void TSpinEdit::PasteFromClipboard() {
  if (CanEditText()) TEdit::PasteFromClipboard();
}

int TSpinEdit::HeightForFont() const {
  return SpinEditMinHeight(kSystemFontHeight, Font().CellHeight(), kBorderHeight);
}

void TSpinEdit::SetBounds(int left, int top, int width, int height) {
  TEdit::SetBounds(left, top, width, height);
  FitToSize();
}

void TSpinEdit::HandleResize() {
  TEdit::HandleResize();
  FitToSize();
}

void TSpinEdit::FitToSize() {
  if (!spinButton_) return;
  int minHeight = HeightForFont();
  if (Height() < minHeight) {
    SetHeight(minHeight);  // sizes again
    return;
  }
  spinButton_->SetBounds(Width() - spinButton_->Width(), 0, spinButton_->Width(), Height());
  FitEditArea();
}

void TSpinEdit::FitEditArea() {
  // The text stops short of the spin button.
  SetTextMargins(0, spinButton_->Width() + 2);
}

bool TSpinEdit::HandleKeyDown(std::uint16_t& key, TShiftState shift) {
  if (key == VK_UP)
    StepUp();
  else if (key == VK_DOWN)
    StepDown();
  return TEdit::HandleKeyDown(key, shift);
}

bool TSpinEdit::HandleKeyPress(char& key) {
  if (!CharAllowed(key) || (!editorEnabled_ && SpinEditorBlocksKey(key))) {
    key = 0;
    MessageBeep(0);
  }
  return TEdit::HandleKeyPress(key);
}

bool TSpinEdit::HandleMousePress(TMouseButton button, TShiftState shift, TPoint local, TPoint global) {
  if (button == mbLeft && !Focused() && CanFocus()) FocusByClick();
  return TEdit::HandleMousePress(button, shift, local, global);
}

void TSpinEdit::DoExit() {
  TEdit::DoExit();
  std::int32_t value = Value();
  if (Clamp(value) != value) SetValue(value);
}
