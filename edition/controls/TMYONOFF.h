// A two-state button: on while the parameter holds ValOn; a click writes ValOn or ValOff. Equal
// values show no indicator light.
#pragma once

#include <cstdint>

#include "app/controls/TStereoButton.h"
#include "edition/params/edition_control.h"

class TMYONOFF : public TStereoButton, public EditionControl {
 public:
  explicit TMYONOFF(TComponent* owner);
  std::string ClassName() const override { return "TMYONOFF"; }

  // Published, with CaptionOn and CaptionOff of the base.
  std::int32_t Lsb = -1;
  std::int32_t ValOn() const { return valOn_; }
  void SetValOn(std::int32_t value);
  std::int32_t ValOff() const { return valOff_; }
  void SetValOff(std::int32_t value);
  TNotifyEvent OnChange;

  // The base's click (which toggles the state), then OnChange.
  void Click() override;
  void Refresh(TObject* sender, std::int32_t index) override;
  void ValueChange(TObject* sender);

 private:
  EditionControlHost* OwnerWindow = nullptr;
  std::int32_t valOn_ = 1;
  std::int32_t valOff_ = 0;
};
