// A condition: its target control (named by CtlName, on the window or directly in one of its
// containers) shows only while parameter Lsb lies within Val1..Val2. It draws a legend of its rule
// and never restarts the delayed send.
#pragma once

#include <cstdint>
#include <string>

#include "edition/params/edition_control.h"
#include "platform/classlib/controls/TPaintBox.h"

class TMYVCOND : public TPaintBox, public EditionControl {
 public:
  explicit TMYVCOND(TComponent* owner);
  std::string ClassName() const override { return "TMYVCOND"; }

  // Published, with Lsb and CtlName through their accessors.
  std::int32_t Val1 = 0;
  std::int32_t Val2 = 0;
  // Kept as the layout stores them; nothing moves the controls.
  std::int32_t SavLeft = 0;
  std::int32_t SavTop = 0;

  std::int32_t GetLsb() const { return lsb_; }
  void SetLsb(std::int32_t value) { lsb_ = value; }
  const std::string& GetCtlName() const { return ctlName_; }
  void SetCtlName(const std::string& value) { ctlName_ = value; }

  TControl* Target() const { return target_.Get(); }
  // Caches the target; a real one also gives CtlName its name.
  void SetTarget(TControl* control);
  // The cached target, looked up by name while none is cached; nullptr when none is found.
  TControl* FindTarget();
  // Shows the target when the parameter lies in range, after a change of data byte Index.
  void Evaluate(std::int32_t index);
  // "(Lsb) in [Val1,Val2]?target", "(Lsb)=Val1?target", or "???" without parameter or target.
  std::string Legend();

  // The window's refresh: the target is hidden when the change concerns the parameter, and the
  // condition, unless it made the change, shows it again when the rule holds.
  void Refresh(TObject* sender, std::int32_t index) override;
  bool RefreshedAsSender() const override { return true; }
  void Paint() override;

 private:
  EditionControlHost* OwnerWindow = nullptr;
  std::int32_t lsb_ = -1;
  std::string ctlName_;
  TGuarded<TControl> target_;
};
