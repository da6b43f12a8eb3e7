// The trace line format, without a window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "midi/trace/midi_trace.h"

namespace {

TEST(TraceLineTest, Formats) {
  std::vector<std::uint8_t> dump(40);
  for (std::size_t i = 0; i < dump.size(); ++i) dump[i] = static_cast<std::uint8_t>(i == 0 ? 0xF0 : i);
  std::string first32 = "I. SysEx {40} F0";
  for (int i = 1; i < 32; ++i) {
    char hex[4];
    std::snprintf(hex, sizeof hex, " %02X", i);
    first32 += hex;
  }
  const std::uint8_t f0 = 0xF0;
  struct Case {
    const char* text;
    const void* data;
    std::int32_t size;
    std::int32_t message;
    std::string line;
  };
  const Case cases[] = {
      {"O. Open", nullptr, 0, 0, "O. Open"},
      {"O. SysEx", &f0, 1, 0, "O. SysEx {1} F0"},
      {"O. SysEx", &f0, 0, 0, "O. SysEx"},        // no braces without bytes
      {"O. SysEx", nullptr, 5, 0, "O. SysEx"},    // nor without data
      {"I. SysEx", dump.data(), 40, 0, first32},  // the full count, 32 bytes shown
      {"O. Event", nullptr, 0, 0x7F4591, "O. Event 91 45 7F"},
      {"O. Event", nullptr, 0, 0x0040C1, "O. Event C1 40 00"},  // always three bytes
      {"O. Event", nullptr, 0, 0, "O. Event"},
      {"O. Event", nullptr, 0, -1, "O. Event"},
  };
  for (const Case& c : cases) EXPECT_EQ(TraceLine(c.text, c.data, c.size, c.message), c.line);
}

TEST(TraceLineTest, LinesAreShortStrings) {
  const std::string text(300, 'x');
  EXPECT_EQ(TraceLine(text, nullptr, 0, 0).size(), 255u);
}

TEST(TraceLineTest, TheSinkGetsWhatThePortsTrace) {
  std::vector<std::string> lines;
  SetMidiTraceSink([&](std::string_view text, const void* data, std::int32_t size, std::int32_t message) {
    lines.push_back(TraceLine(text, data, size, message));
  });
  MidiTrace("I. Start");
  SetMidiTraceSink(nullptr);
  MidiTrace("I. Stop");  // nobody listens
  EXPECT_EQ(lines, std::vector<std::string>{"I. Start"});
}

}  // namespace
