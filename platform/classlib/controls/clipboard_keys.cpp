/*
 * Maps key codes and control characters to clipboard commands, with None for the rest.
 */
#include "platform/classlib/controls/clipboard_keys.h"

ClipboardCommand ClipboardCommandOfKey(std::uint16_t key, TShiftState shift) {
  // The whole shift set must match, so Ctrl+Shift+Insert gives None.
  if (shift == ssShift && key == VK_INSERT) return ClipboardCommand::Paste;
  if (shift == ssShift && key == VK_DELETE) return ClipboardCommand::Cut;
  if (shift == ssCtrl && key == VK_INSERT) return ClipboardCommand::Copy;
  return ClipboardCommand::None;
}

ClipboardCommand ClipboardCommandOfChar(char key) {
  switch (key) {
    // Control characters count from the letter A: C is 3, V is 22 (0x16), X is 24 (0x18).
    case 0x03:
      return ClipboardCommand::Copy;
    case 0x16:
      return ClipboardCommand::Paste;
    case 0x18:
      return ClipboardCommand::Cut;
    default:
      return ClipboardCommand::None;
  }
}
