// Real program dumps of real instruments: decoding shows their program names where the
// instruments' documentation puts them, and encoding gives back the very payload bytes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/codec/codec.h"
#include "tests/core/codec/test_bytes.h"

namespace {

// The messages of a SysEx file, F0 to F7; bytes outside messages (a librarian's file header) are skipped.
std::vector<Bytes> SplitMessages(const Bytes& file) {
  std::vector<Bytes> messages;
  for (std::size_t i = 0; i < file.size(); ++i) {
    if (file[i] != 0xF0) continue;
    std::size_t end = i + 1;
    while (end < file.size() && file[end] != 0xF7) ++end;
    if (end == file.size()) break;
    messages.emplace_back(file.begin() + static_cast<std::ptrdiff_t>(i),
                          file.begin() + static_cast<std::ptrdiff_t>(end + 1));
    i = end;
  }
  return messages;
}

Bytes PayloadOf(const Bytes& message, std::size_t headerSize) {
  return Bytes(message.begin() + static_cast<std::ptrdiff_t>(headerSize), message.end() - 1);
}

std::string TextAt(const Bytes& data, std::size_t offset, std::size_t length) {
  return std::string(data.begin() + static_cast<std::ptrdiff_t>(offset),
                     data.begin() + static_cast<std::ptrdiff_t>(offset + length));
}

SoundCoding PackedMsBit() {
  SoundCoding coding;
  coding.DataFormat = 8;
  return coding;
}

// Prophet '08 program dump: F0 01 23 02 bank program, 439 bytes of packed MS-bit data (384 program
// bytes), F7. The name is the 16 characters at bytes 184..199 of the program.
TEST(RealDumps, Prophet08ProgramsCarryTheirNames) {
  const std::vector<Bytes> messages =
      SplitMessages(ReadFileBytes(SourcePath("../shared/fixtures/sysex/dsi-prophet08-programs.syx")));
  ASSERT_EQ(messages.size(), 256u);
  struct Case {
    std::size_t message;
    const char* name;
  } names[] = {{0, "Wagnerian       "},  {1, "Tom Sawyer      "}, {2, "T8 Strings      "},
               {3, "Epic Brass      "},  {4, "Dual Bass       "}, {254, "A/D Test        "},
               {255, "Filter Test     "}};
  for (const Case& c : names) {
    const Bytes program = DecodeSoundData(PayloadOf(messages[c.message], 6), PackedMsBit());
    ASSERT_EQ(program.size(), 384u);
    EXPECT_EQ(TextAt(program, 184, 16), c.name) << "message " << c.message;
  }
  for (std::size_t i = 0; i < messages.size(); ++i) {
    ASSERT_EQ(HexBytes("F0 01 23 02"), Bytes(messages[i].begin(), messages[i].begin() + 4)) << i;
    const Bytes payload = PayloadOf(messages[i], 6);
    ASSERT_EQ(payload.size(), 439u) << i;
    EXPECT_EQ(EncodeSoundData(DecodeSoundData(payload, PackedMsBit()), PackedMsBit()), payload)
        << "message " << i;
  }
}

// Korg M1 all-program dump: F0 42 3n 19 4C 00, 100 programs of 143 bytes in Korg's 7+1 packing,
// F7. Each program starts with its 10-character name.
TEST(RealDumps, KorgM1ProgramsCarryTheirNames) {
  const std::vector<Bytes> messages =
      SplitMessages(ReadFileBytes(SourcePath("../shared/fixtures/sysex/korg-m1-programs.syx")));
  ASSERT_EQ(messages.size(), 1u);
  ASSERT_EQ(Bytes(messages[0].begin(), messages[0].begin() + 6), HexBytes("F0 42 30 19 4C 00"));
  const Bytes payload = PayloadOf(messages[0], 6);
  const Bytes programs = DecodeSoundData(payload, PackedMsBit());
  ASSERT_EQ(programs.size(), 100u * 143u);
  struct Case {
    std::size_t program;
    const char* name;
  } names[] = {
      {0, "Universe  "}, {2, "Brass 1   "}, {49, "Drum #3   "}, {98, "Wait......"}, {99, "Surprise!!"}};
  for (const Case& c : names)
    EXPECT_EQ(TextAt(programs, 143 * c.program, 10), c.name) << "program " << c.program;
  EXPECT_EQ(EncodeSoundData(programs, PackedMsBit()), payload);
}

}  // namespace
