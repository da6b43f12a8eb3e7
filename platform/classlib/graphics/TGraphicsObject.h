// Base of fonts, pens and brushes: a value object that tells its owner when it changed, so the
// control using it repaints. Copying goes through Assign, which never copies the callback.
#pragma once

#include <functional>
#include <string>

#include "platform/classlib/base/objects.h"

class TGraphicsObject : public TPersistent {
 public:
  TGraphicsObject() = default;
  TGraphicsObject(const TGraphicsObject&) = delete;
  TGraphicsObject& operator=(const TGraphicsObject&) = delete;

  std::string ClassName() const override { return "TGraphicsObject"; }

  std::function<void()> OnChange;

 protected:
  void Changed() {
    if (OnChange) OnChange();
  }
  // Stores value and reports a change only when it differs.
  template <class T>
  void Update(T& field, const T& value) {
    if (field == value) return;
    field = value;
    Changed();
  }
};
