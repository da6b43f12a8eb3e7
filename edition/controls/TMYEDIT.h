// A text kept one character per parameter, such as a sound name; with IsPseudo on a type that
// keeps names outside the data, the sound's stored name too.
#pragma once

#include <cstdint>

#include "edition/params/edition_control.h"
#include "platform/classlib/controls/TEdit.h"

class TMYEDIT : public TEdit, public EditionControl {
 public:
  explicit TMYEDIT(TComponent* owner);
  std::string ClassName() const override { return "TMYEDIT"; }

  // Published.
  std::int32_t start = -1;
  std::int32_t Length = 10;
  bool pReadOnly = false;
  bool IsPseudo = false;

  void SetDesignMode(bool design) override;
  void Refresh(TObject* sender, std::int32_t index) override;
  void TextChange(TObject* sender);

 private:
  EditionControlHost* OwnerWindow = nullptr;
};
