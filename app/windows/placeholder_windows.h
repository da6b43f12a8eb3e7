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

inline constexpr PlaceholderLook kAboutLook{"TFAbout", "FAbout", "About Patchwright", 525, 421};
inline constexpr PlaceholderLook kInfosLook{"TFInfos", "FInfos", "Global parameters", 533, 247};
inline constexpr PlaceholderLook kFormatLook{"TFFormat", "FFormat", "Format", 300, 200};
inline constexpr PlaceholderLook kErrorLook{"TFError", "FError", "Error", 300, 120};
// The sound tools' windows come from the edition layer; these stand in until it installs them.
inline constexpr PlaceholderLook kQuadLook{"TFQuad", "FQuad", "Quadratic mixture", 344, 351};
inline constexpr PlaceholderLook kvKeybLook{"TFvKeyb", "FvKeyb", "Virtual keyboard", 588, 84};
inline constexpr PlaceholderLook kIconLook{"TFIcon", "FIcon", "Choose built-in icon", 248, 85};
inline constexpr PlaceholderLook kTipLook{"TFTip", "FTip", "Patchwright - Tip Of The Day", 430, 207};
inline constexpr PlaceholderLook kDirLook{"TFDir", "FDir", "Directory selection", 371, 191};

using TFAbout = PlaceholderWindow<kAboutLook>;
using TFFormat = PlaceholderWindow<kFormatLook>;
using TFError = PlaceholderWindow<kErrorLook>;
using TFIcon = PlaceholderWindow<kIconLook>;
using TFTip = PlaceholderWindow<kTipLook>;
using TFDir = PlaceholderWindow<kDirLook>;

// The Global parameters window; until it is built it keeps the language choice itself.
class TFInfos : public PlaceholderForm {
 public:
  explicit TFInfos(TComponent* owner) : PlaceholderForm(owner, kInfosLook) {}
  bool Francais = false;  // the "Francais" radio button; unchecked means "English"
};
