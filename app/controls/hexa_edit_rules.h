// What a SysEx-template field lets the user type: upper-case hexadecimal digits, control
// characters, and each placeholder letter its flags allow, at most once. No widget involved.
#pragma once

#include <optional>
#include <string>

// The placeholder letters a template field allows.
struct HexaLetters {
  bool a = false;  // address
  bool l = false;  // length
  bool d = false;  // data
  bool c = false;  // channel
  bool k = false;  // checksum
  bool n = false;  // sound number
  bool Any() const { return a || l || d || c || k || n; }
};

// Whether a typed character may go into a field holding Text (the letter test is case-sensitive,
// and a placeholder letter already in the text, selected or not, is refused).
bool HexaKeyAllowed(char key, const std::string& text, const HexaLetters& letters);

// The text a field shows once the focus leaves it: without placeholders a template is whole
// bytes, so an odd number of digits gets a leading "0". Nothing when the text stays as it is.
std::optional<std::string> HexaTextOnLeave(const std::string& text, const HexaLetters& letters);
