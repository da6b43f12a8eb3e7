// Caption text rules: "&" marks the next character as the accelerator (shown underlined) and "&&"
// shows one "&"; a carriage return (CR or CR LF) breaks a label's line.
#pragma once

#include <string>
#include <string_view>

struct AccelText {
  std::string text;     // what is shown
  int accelIndex = -1;  // the underlined character's byte index, -1 when none
};

AccelText StripAccel(std::string_view caption);
// The accelerator character in upper case, 0 when the caption has none.
char AccelChar(std::string_view caption);
// CR LF and lone CR become LF.
std::string LineBreaksToLF(std::string_view text);
