// Up and down arrows that add or take 1 from a parameter; they show nothing and are never
// refreshed.
#pragma once

#include <cstdint>

#include "app/controls/TSpinButton.h"
#include "edition/params/edition_control.h"

class TMYSPIN : public TSpinButton, public EditionControl {
 public:
  explicit TMYSPIN(TComponent* owner);
  std::string ClassName() const override { return "TMYSPIN"; }

  std::int32_t Lsb = -1;  // published
  TNotifyEvent OnChange;

  void SetDesignMode(bool design) override;
  void UpClick(TObject* sender);
  void DownClick(TObject* sender);
  void Click() override;

 private:
  void Step(std::int32_t delta);
  EditionControlHost* OwnerWindow = nullptr;
};
