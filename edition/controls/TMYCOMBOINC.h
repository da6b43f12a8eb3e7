// Chooses which block of parameters the window's controls show: item I sets the window's part and
// group offsets to I x OffsetInc.
#pragma once

#include <cstdint>

#include "edition/params/edition_control.h"
#include "platform/classlib/controls/TComboBox.h"

class TMYCOMBOINC : public TComboBox, public EditionControl {
 public:
  explicit TMYCOMBOINC(TComponent* owner);
  std::string ClassName() const override { return "TMYCOMBOINC"; }

  // Published.
  std::int16_t OffsetInc = 0;
  bool WithIsolated = false;

  // Play mode also decides whether the window's part offset applies (the last such control does).
  void SetDesignMode(bool design) override;
  void Refresh(TObject* sender, std::int32_t index) override;
  void ValueChange(TObject* sender);

 private:
  EditionControlHost* OwnerWindow = nullptr;
};
