// A number field bound to one parameter: every keystroke writes the number it shows. With
// IncOnClick the window steps it by Step on a click (right: up, left: down); the click that gives
// it the focus does not step, and a right press reaches the window even without the focus.
#pragma once

#include <cstdint>

#include "app/controls/TNumEdit.h"
#include "edition/params/edition_control.h"

class TMYNUMEDIT : public TNumEdit, public EditionControl {
 public:
  explicit TMYNUMEDIT(TComponent* owner);
  std::string ClassName() const override { return "TMYNUMEDIT"; }

  // Published. Min and Max are stored with a layout and used by nothing: the parameter's own
  // limits apply.
  std::int32_t Lsb = -1;
  std::int32_t Min = 0;
  std::int32_t Max = 127;
  bool pReadOnly = false;
  bool IncOnClick = false;
  std::uint16_t Step = 1;

  void SetDesignMode(bool design) override;
  void Refresh(TObject* sender, std::int32_t index) override;
  void ValueChange(TObject* sender);
  // Tag 1 while the click that focused the field is being handled.
  void FieldEnter(TObject* sender);
  void FieldExit(TObject* sender);

  bool HandleMousePress(TMouseButton button, TShiftState shift, TPoint local, TPoint global) override;

 private:
  EditionControlHost* OwnerWindow = nullptr;
};

// Hands a right press to the parent's mouse-down event with Control as Sender (the field and the
// gauge do so instead of taking it themselves).
void PassRightPressToParent(TControl& control, TPoint local);
