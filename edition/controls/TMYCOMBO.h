// A choice among items that carry parameter values: a layout stores each item with its value in
// four hexadecimal digits in front ("0040Saw"), split off once the layout is read.
#pragma once

#include <cstdint>
#include <vector>

#include "edition/params/edition_control.h"
#include "platform/classlib/controls/TComboBox.h"

class TMYCOMBO : public TComboBox, public EditionControl {
 public:
  explicit TMYCOMBO(TComponent* owner);
  std::string ClassName() const override { return "TMYCOMBO"; }

  std::int32_t Lsb = -1;  // published

  // Splits the stored items into values and texts; EConvertError names the first item that does
  // not start with a hexadecimal value.
  void LoadItemValues();
  const std::vector<std::int32_t>& ItemValues() const { return values_; }

  void SetDesignMode(bool design) override;
  void Refresh(TObject* sender, std::int32_t index) override;
  void ValueChange(TObject* sender);

 private:
  EditionControlHost* OwnerWindow = nullptr;
  std::vector<std::int32_t> values_;
};
