// A scroll bar showing one parameter; every move of the thumb writes it.
#pragma once

#include <cstdint>

#include "edition/params/edition_control.h"
#include "platform/classlib/controls/TScrollBar.h"

class TMYSCROLL : public TScrollBar, public EditionControl {
 public:
  explicit TMYSCROLL(TComponent* owner);
  std::string ClassName() const override { return "TMYSCROLL"; }

  std::int32_t Lsb = -1;  // published; pType is the bar's Kind

  void SetDesignMode(bool design) override;
  void Refresh(TObject* sender, std::int32_t index) override;
  void ValueChange(TObject* sender);

 private:
  EditionControlHost* OwnerWindow = nullptr;
};
