// What a button's Kind means: the window action a click runs and the picture of the main window
// its glyph shows; and where a go-to link leads.
#pragma once

#include <cstdint>
#include <optional>

#include "edition/controls/link_text.h"

class EditionWindow;
class TSET;
class TSLIST;

// The eight actions of the main window's popup menu, which an edition window carries.
enum class EditionAction : std::uint8_t {
  SaveSound,
  RestoreSound,
  StartStopAudition,
  SendWholeBank,
  RandomizeSound,
  QuadraticMixture,
  CloseWindow,
  ShowVirtualKeyboard,
};

// A button of this kind goes to the window its link names.
inline constexpr std::uint8_t kGoToLinkKind = 8;

// The action of kinds 0..7; none for the go-to kind and above.
std::optional<EditionAction> ActionOfKind(std::uint8_t kind);
// The number n of the picture Image_Sample<n> that kinds 0..8 show; none above.
std::optional<int> GlyphSampleOfKind(std::uint8_t kind);

// The first edition window, in list order, of the named bank type (the sound's own when the name
// is empty or names no type) whose caption is the link's edition caption, letter case counting;
// nullptr when the link leads nowhere.
EditionWindow* FindLinkedWindow(const LinkParts& link, const TSET* soundType, const TSLIST* bankTypes);
