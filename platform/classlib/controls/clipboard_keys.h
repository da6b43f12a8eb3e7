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
