// The windows created at start-up whose own contents are built elsewhere later. Each keeps the
// class name, form name, caption and client size the program gives it, so start-up and the
// windows that refer to them work already.
#pragma once

#include "app/windows/placeholder_form.h"

template <const PlaceholderLook& Look>
class PlaceholderWindow : public PlaceholderForm {
 public:
  explicit PlaceholderWindow(TComponent* owner) : PlaceholderForm(owner, Look) {}
};

inline constexpr PlaceholderLook kErrorLook{"TFError", "FError", "Error", 300, 120};
// The sound tools' windows come from the edition layer; these stand in until it installs them.
inline constexpr PlaceholderLook kQuadLook{"TFQuad", "FQuad", "Quadratic mixture", 344, 351};
inline constexpr PlaceholderLook kvKeybLook{"TFvKeyb", "FvKeyb", "Virtual keyboard", 588, 84};

using TFError = PlaceholderWindow<kErrorLook>;
