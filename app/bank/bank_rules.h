// The decisions of the bank window, free of Qt: the grid's geometry and which sound each panel
// shows, a panel's text, what a mouse action does and which drops are allowed. Moving the sounds
// themselves is core/banks/sound_moves.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/classlib/controls/events.h"
#include "platform/classlib/graphics/geometry.h"

class TSET;
struct SoundNode;

inline constexpr int kGridRows = 12;
inline constexpr int kGridColumns = 6;
inline constexpr int kSoundPanels = kGridRows * kGridColumns;

// The sound panels' places on the grid: Panel1..Panel72, six to a row.
TRect PanelBounds(int panel);

// The grid layout of a bank type; rows and columns beyond the 72 panels are clipped to 12 and 6.
struct GridGeometry {
  int Rows = 0;
  int Columns = 0;
  int ClientWidth = 0;
  int ClientHeight = 0;  // without the scroll bar
  bool ScrollBar = false;
  int ScrollMax = 0;
  bool operator==(const GridGeometry&) const = default;
};
GridGeometry GridFor(const TSET& bankType);

// The Tag of every panel for the page whose first sound is First: the sound index, or -1 for a
// hidden panel. Paging stops at the list's end.
std::array<int, kSoundPanels> PanelTags(int first, const GridGeometry& grid, int soundsPerBank);

// A panel's caption: the sound's number by the bank type's numbering, then the name, whose first
// "&" is doubled (unless it holds "&&") so that it is seen rather than underlining a letter.
std::string PanelText(std::uint8_t numbering, int index, const std::string& name);
// A sound list's item: the same number and the name as it is (a list shows "&" itself).
std::string SoundListText(std::uint8_t numbering, int index, const std::string& name);

// What a press or release on the grid does. The modifier set is compared as a whole, so the
// Shift and Alt actions happen on the release of the left button.
struct GridMouseAction {
  bool Header = false;      // back to the header layout
  bool EditSound = false;   // open the sound
  bool SingleCopy = false;  // the single-copy dialog
  bool operator==(const GridMouseAction&) const = default;
};
GridMouseAction MouseActionFor(TMouseButton button, TShiftState shift, bool onSoundPanel);

// Whether Source may be dropped on Target, with the source and target banks' types.
bool CopyOk(const SoundNode* source, const SoundNode* target, const TSET& sourceBank, const TSET& targetBank,
            bool ctrl);
