// A bar showing one parameter; with IncOnClick the window steps it by Step on a click.
#pragma once

#include <cstdint>

#include "edition/params/edition_control.h"
#include "platform/classlib/controls/TGauge.h"

class TMYGAUGE : public TGauge, public EditionControl {
 public:
  explicit TMYGAUGE(TComponent* owner);
  std::string ClassName() const override { return "TMYGAUGE"; }

  // Published; pValue and pType are the gauge's ShowText and Kind.
  std::int32_t Lsb = -1;
  bool IncOnClick = false;
  std::uint16_t Step = 0;
  TNotifyEvent OnChange;  // never raised by the gauge itself

  void Refresh(TObject* sender, std::int32_t index) override;
  // Writes the bar's value; the window runs it after a click step.
  void ValueChange(TObject* sender);

  bool HandleMousePress(TMouseButton button, TShiftState shift, TPoint local, TPoint global) override;

 private:
  EditionControlHost* OwnerWindow = nullptr;
};
