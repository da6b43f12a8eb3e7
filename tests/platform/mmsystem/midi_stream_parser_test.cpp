/*
 * Checks how a MIDI byte stream is cut into messages, by turning the parser's events into text and
 * comparing that. The text keeps the order of the events, so one comparison covers content, order
 * and whether a SysEx was ended or cut. Each case feeds a fresh parser piece by piece, so state
 * has to survive between calls to Feed.
 */
#include "platform/mmsystem/midi_stream_parser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Writes what the parser reports as text: "S:90 3C 7F" short, "X:F0 01 ... F7|" SysEx ended,
// "X:F0 01 ...!" cut, "?:45" stray.
class Transcript : public MidiStreamEvents {
 public:
  void ShortMessage(std::span<const std::uint8_t> bytes) override { out += "S:" + hex(bytes) + " "; }
  void SysExBytes(std::span<const std::uint8_t> bytes) override {
    // The prefix is written once per SysEx, so the text is the same however the parser divides the
    // bytes: F0 43 10, then 01, then F7 reads X:F0431001F7|.
    if (!inSysEx) out += "X:";
    inSysEx = true;
    out += hex(bytes);
  }
  void SysExEnd() override {
    out += "| ";
    inSysEx = false;
  }
  void SysExCut() override {
    out += "! ";
    inSysEx = false;
  }
  void StrayByte(std::uint8_t b) override { out += "?:" + hex(std::span(&b, 1)) + " "; }
  static std::string hex(std::span<const std::uint8_t> bytes) {
    std::string s;
    for (auto b : bytes) {
      char t[4];
      std::snprintf(t, sizeof t, "%02X", b);
      s += t;
    }
    return s;
  }
  std::string out;
  bool inSysEx = false;
};

TEST(MidiStreamParser, ReadsTheWireInAnyPieces) {
  struct Case {
    std::string name;
    std::vector<std::vector<std::uint8_t>> pieces;
    std::string expected;
  };
  const Case cases[] = {
      {"note on", {{0x90, 0x3C, 0x7F}}, "S:903C7F "},
      {"running status", {{0x90, 0x3C, 0x7F, 0x3E, 0x00}}, "S:903C7F S:903E00 "},
      {"split across pieces", {{0x90}, {0x3C}, {0x7F, 0x3E}, {0x00}}, "S:903C7F S:903E00 "},
      {"two-byte messages", {{0xC0, 0x05, 0x06}, {0xD1, 0x40}}, "S:C005 S:C006 S:D140 "},
      {"system common clears running status",
       {{0x90, 0x3C, 0x7F, 0xF3, 0x01, 0x3C, 0x7F}},
       "S:903C7F S:F301 ?:3C ?:7F "},
      {"tune request", {{0xF6}}, "S:F6 "},
      {"real time inside a message", {{0x90, 0x3C, 0xF8, 0x7F}}, "S:F8 S:903C7F "},
      {"SysEx",
       {{0xF0, 0x43, 0x10}, {0x01}, {0xF7}},
       "X:F04310"
       "01"
       "F7| "},
      {"real time inside SysEx", {{0xF0, 0x01, 0xFE, 0x02, 0xF7}}, "X:F001S:FE 02F7| "},
      {"SysEx cut by a status", {{0xF0, 0x01, 0x90, 0x3C, 0x7F}}, "X:F001! S:903C7F "},
      {"SysEx cut by another F0", {{0xF0, 0x01, 0xF0, 0x02, 0xF7}}, "X:F001! X:F002F7| "},
      {"stray data and stray F7", {{0x01, 0xF7, 0x02}}, "?:01 ?:02 "},
      {"undefined status drops its data", {{0xF4, 0x01}}, "?:01 "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MidiStreamParser parser;
    Transcript t;
    // In the split case, 7F completes the first note and 3E, in the same piece, starts a second
    // one under the remembered 90, which the last piece finishes with 00.
    for (const auto& piece : c.pieces) parser.Feed(piece, t);
    EXPECT_EQ(t.out, c.expected);
  }
}

TEST(MidiStreamParser, ResetForgetsRunningStatusAndAHalfSysEx) {
  MidiStreamParser parser;
  Transcript t;
  parser.Feed(std::vector<std::uint8_t>{0x90, 0x3C, 0x7F, 0xF0, 0x01}, t);
  parser.Reset();
  EXPECT_FALSE(parser.InSysEx());
  parser.Feed(std::vector<std::uint8_t>{0x02, 0xF7, 0x3E, 0x7F}, t);
  // No mark follows X:F001, because Reset reports no event for the SysEx it forgets. After it 02
  // is stray, the F7 passes silently, and 3E 7F find no running status.
  EXPECT_EQ(t.out, "S:903C7F X:F001?:02 ?:3E ?:7F ");
}

}  // namespace
