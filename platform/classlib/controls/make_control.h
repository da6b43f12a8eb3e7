// Making a control in one call: owner, parent, name and bounds, in the order the component reader
// applies them (parent, name, then the properties), so that a window's build function reads like
// its design:
//   Panel1 = MakeControl<TPanel>(*this, *Sounds, "Panel1", {5, 8, 90, 20});
#pragma once

#include <string>
#include <utility>

#include "platform/classlib/base/objects.h"
#include "platform/classlib/controls/TWinControl.h"

// A control's place on its parent: Left, Top, Width, Height, as a design gives them.
struct TBounds {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
};

// Extra constructor arguments follow the bounds. The owner frees the control.
template <class T, class... Args>
T* MakeControl(TComponent& owner, TWinControl& parent, const std::string& name, TBounds bounds,
               Args&&... args) {
  T* control = CreateComponent<T>(owner, std::forward<Args>(args)...);
  control->SetParent(&parent);
  control->SetName(name);
  control->SetBounds(bounds.Left, bounds.Top, bounds.Width, bounds.Height);
  return control;
}
