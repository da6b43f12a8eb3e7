// The tips of the day, read from Tips.ini in the program's folder one at a time: each call
// shows the next tip of the chosen language and stores the counter that both languages share.
#pragma once

#include <cstddef>
#include <string>

inline constexpr const char* kTipsFileName = "Tips.ini";
inline constexpr const char* kNoTipsText = "Error : File Tips.ini not found ...";
// The key names are listed into this many bytes; tips beyond them are not seen.
inline constexpr std::size_t kTipListBytes = 8192;

// The next tip from FileName (ReadNextTip uses the program's Tips.ini). A counter that is
// missing, negative, beyond the 16-bit range or not a number starts again at the first tip.
std::string ReadNextTipFrom(const std::string& fileName, bool english);
std::string ReadNextTip(bool english);
