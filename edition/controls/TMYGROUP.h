// A container of edition controls: while WithInc is set, its direct children take the window's
// group offset.
#pragma once

#include <cstdint>

#include "edition/params/edition_control.h"
#include "platform/classlib/controls/TGroupBox.h"

class TMYGROUP : public TGroupBox, public EditionGroup {
 public:
  explicit TMYGROUP(TComponent* owner);
  std::string ClassName() const override { return "TMYGROUP"; }

  bool WithInc() const override { return withInc_; }
  void SetWithInc(bool value) { withInc_ = value; }  // published

  // The window's refresh of every direct child, in control order.
  void RefreshChildren(TObject* sender, std::int32_t index);

 private:
  EditionControlHost* OwnerWindow = nullptr;
  bool withInc_ = false;
};
