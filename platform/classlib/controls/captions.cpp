/*
 * Scans caption and label text byte by byte, with AccelChar building on the index StripAccel
 * finds.
 */
#include "platform/classlib/controls/captions.h"

#include "platform/classlib/base/text.h"

AccelText StripAccel(std::string_view caption) {
  AccelText result;
  for (size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] != '&') {
      result.text += caption[i];
      continue;
    }
    if (i + 1 >= caption.size()) break;  // a trailing "&" shows nothing
    ++i;
    // Taken before the append, so it is the place the character is about to fill: "A&&B&C" shows
    // "A&BC" with index 3. Later marks do not move it.
    if (caption[i] != '&' && result.accelIndex < 0) result.accelIndex = static_cast<int>(result.text.size());
    result.text += caption[i];
  }
  return result;
}

char AccelChar(std::string_view caption) {
  AccelText stripped = StripAccel(caption);
  if (stripped.accelIndex < 0) return 0;
  return static_cast<char>(FoldCase1252(static_cast<unsigned char>(stripped.text[stripped.accelIndex])));
}

std::string LineBreaksToLF(std::string_view text) {
  std::string result;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      result += '\n';
      // Skips the LF of a pair, so CR LF gives one break, not two.
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      result += text[i];
    }
  }
  return result;
}
