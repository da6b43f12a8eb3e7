/*
 * Zeroes refused keys before TEdit handles them, and pads the text before TEdit::DoExit runs:
 * "F0F" becomes "0F0F".
 */
#include "app/controls/THexaEdit.h"

bool THexaEdit::HandleKeyPress(char& key) {
  if (!HexaKeyAllowed(key, Text(), Letters())) key = 0;
  return TEdit::HandleKeyPress(key);
}

void THexaEdit::DoExit() {
  if (auto padded = HexaTextOnLeave(Text(), Letters())) {
    SetText(*padded);
    Repaint();
  }
  TEdit::DoExit();
}
