#include "app/controls/hexa_edit_rules.h"

namespace {

// The flag of a placeholder letter, or nullptr for any other character.
const bool* LetterFlag(char key, const HexaLetters& letters) {
  switch (key) {
    case 'a':
      return &letters.a;
    case 'l':
      return &letters.l;
    case 'd':
      return &letters.d;
    case 'c':
      return &letters.c;
    case 'k':
      return &letters.k;
    case 'n':
      return &letters.n;
    default:
      return nullptr;
  }
}

}  // namespace

bool HexaKeyAllowed(char key, const std::string& text, const HexaLetters& letters) {
  auto code = static_cast<unsigned char>(key);
  if (code < 32) return true;  // Backspace, Return, Escape and the clipboard shortcuts
  if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'F')) return true;
  const bool* flag = LetterFlag(key, letters);
  if (!flag || !*flag) return false;
  return text.find(key) == std::string::npos;
}

std::optional<std::string> HexaTextOnLeave(const std::string& text, const HexaLetters& letters) {
  if (letters.Any() || text.size() % 2 == 0) return std::nullopt;
  return "0" + text;
}
