// The clipboard keys of the text controls. Shift+Insert, Shift+Delete and Ctrl+Insert act on the
// key itself; Ctrl+V, Ctrl+X and Ctrl+C arrive as characters, after the key filters and OnKeyPress
// have seen them.
#pragma once

#include <cstdint>

#include "platform/classlib/controls/events.h"

enum class ClipboardCommand { None, Copy, Cut, Paste };

ClipboardCommand ClipboardCommandOfKey(std::uint16_t key, TShiftState shift);
ClipboardCommand ClipboardCommandOfChar(char key);

// Runs Command on a control with CopyToClipboard, CutToClipboard and PasteFromClipboard; false
// for ClipboardCommand::None.
template <class TextControl>
bool RunClipboardCommand(TextControl& control, ClipboardCommand command) {
  switch (command) {
    case ClipboardCommand::Copy:
      control.CopyToClipboard();
      return true;
    case ClipboardCommand::Cut:
      control.CutToClipboard();
      return true;
    case ClipboardCommand::Paste:
      control.PasteFromClipboard();
      return true;
    case ClipboardCommand::None:
      break;
  }
  return false;
}

// A text control's key handling: the clipboard key, when it is one, runs and is used up (Key 0).
template <class TextControl>
bool RunClipboardKey(TextControl& control, std::uint16_t& key, TShiftState shift) {
  if (!RunClipboardCommand(control, ClipboardCommandOfKey(key, shift))) return false;
  key = 0;
  return true;
}

template <class TextControl>
bool RunClipboardChar(TextControl& control, char& key) {
  if (!RunClipboardCommand(control, ClipboardCommandOfChar(key))) return false;
  key = 0;
  return true;
}
