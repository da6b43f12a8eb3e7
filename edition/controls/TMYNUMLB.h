// A read-only number: the parameter's value, underlined while it differs from the window's saved
// copy. It leaves the delayed send alone.
#pragma once

#include <cstdint>

#include "edition/params/edition_control.h"
#include "platform/classlib/controls/TLabel.h"

class TMYNUMLB : public TLabel, public EditionControl {
 public:
  explicit TMYNUMLB(TComponent* owner);
  std::string ClassName() const override { return "TMYNUMLB"; }

  std::int32_t Lsb = -1;  // published

  void Refresh(TObject* sender, std::int32_t index) override;

 private:
  EditionControlHost* OwnerWindow = nullptr;
};

// A plain label of an edition window.
class TMYLABEL2 : public TLabel {
 public:
  explicit TMYLABEL2(TComponent* owner);
  std::string ClassName() const override { return "TMYLABEL2"; }
};
