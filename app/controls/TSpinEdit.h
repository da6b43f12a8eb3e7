// An integer edit with an embedded spin button, limits (equal limits: none) and a step. The text
// is the value: an unreadable text counts as MinValue, every write is clamped, and leaving the
// field clamps what was typed. The arrows and the Up and Down keys step; a read-only edit only
// beeps. With EditorEnabled false nothing can be typed, pasted or cut.
#pragma once

#include <cstdint>
#include <string>

#include "app/controls/TSpinButton.h"
#include "platform/classlib/controls/TEdit.h"

class TSpinEdit : public TEdit {
 public:
  explicit TSpinEdit(TComponent* owner);
  ~TSpinEdit() override;
  std::string ClassName() const override { return "TSpinEdit"; }

  std::int32_t MinValue() const { return minValue_; }
  void SetMinValue(std::int32_t value) { minValue_ = value; }
  std::int32_t MaxValue() const { return maxValue_; }
  void SetMaxValue(std::int32_t value) { maxValue_ = value; }
  std::int32_t Increment() const { return increment_; }
  void SetIncrement(std::int32_t value) { increment_ = value; }
  bool EditorEnabled() const { return editorEnabled_; }
  void SetEditorEnabled(bool value) { editorEnabled_ = value; }
  std::int32_t Value() const;
  void SetValue(std::int32_t value);
  TSpinButton* SpinButton() const { return spinButton_; }

  virtual bool CharAllowed(char key) const;
  virtual void StepUp();
  virtual void StepDown();

  // The clipboard commands run only while the text may be edited.
  void CutToClipboard() override;
  void PasteFromClipboard() override;

  // The smallest height that shows the edit's font.
  int HeightForFont() const;

  void SetBounds(int left, int top, int width, int height) override;
  void HandleResize() override;
  bool HandleKeyDown(std::uint16_t& key, TShiftState shift) override;
  bool HandleKeyPress(char& key) override;
  bool HandleMousePress(TMouseButton button, TShiftState shift, TPoint local, TPoint global) override;
  // Return belongs to the field (it is refused with a beep), not to the form's default button.
  bool WantsReturns() const override { return true; }

 protected:
  void DoExit() override;

 private:
  bool CanEditText() const { return editorEnabled_ && !ReadOnly(); }
  std::int32_t Clamp(std::int64_t value) const;
  void Step(bool up);
  void FitToSize();
  void FitEditArea();

  std::int32_t minValue_ = 0;
  std::int32_t maxValue_ = 0;
  std::int32_t increment_ = 1;
  TSpinButton* spinButton_ = nullptr;
  bool editorEnabled_ = true;
};
