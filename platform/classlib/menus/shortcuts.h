// Menu shortcuts as the class library encodes them: the virtual key in the low byte, plus
// scShift, scCtrl and scAlt.
#pragma once

#include <cstdint>
#include <string>

#include "platform/classlib/controls/events.h"

using TShortCut = std::uint16_t;
inline constexpr TShortCut scShift = 0x2000;
inline constexpr TShortCut scCtrl = 0x4000;
inline constexpr TShortCut scAlt = 0x8000;

TShortCut ShortCut(std::uint16_t key, TShiftState shift);
// Ctrl+C, Ctrl+V and Ctrl+X, which a focused text field keeps for itself.
bool IsClipboardShortCut(TShortCut shortCut);
// The text a menu shows for it ("Ctrl+S", "Shift+F3", "Del"); empty for 0.
std::string ShortCutToText(TShortCut shortCut);
