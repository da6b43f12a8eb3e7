#include "core/sysex/checksum.h"

#include <gtest/gtest.h>

#include "core/sysex/SysExMessage.h"
#include "core/sysex/sysex_build.h"
#include "platform/classlib/base/exceptions.h"
#include "sysex_test_support.h"

namespace {

Bytes Checksum(const Bytes& recorded, const Bytes& data, std::int32_t start, std::int16_t recordStart,
               std::uint8_t type) {
  SysExMessage record;
  record.RecordedBytes = recorded;
  record.ChecksumStart = recordStart;
  return ComputeChecksum(data, &record, start, type);
}

// Recorded 10 00 00 and data 7F sum to 0x8F: s mod 128 = 15, s mod 16 = 15.
TEST(Checksum, EveryOneByteTypeOverTheSameSum) {
  struct Case {
    std::uint8_t type;
    std::uint8_t expected;
  };
  for (const Case c : {Case{1, 0x71}, Case{2, 0x0E}, Case{3, 0x70}, Case{4, 0x0F}, Case{6, 0x70},
                       Case{7, 0x01}, Case{8, 0x0E}, Case{9, 0x00}, Case{10, 0x0F}})
    EXPECT_EQ(Checksum(HexBytes("10 00 00"), HexBytes("7F"), 0, 0, c.type), Bytes{c.expected}) << int(c.type);
}

TEST(Checksum, StartValuesAddToTheSum) {
  EXPECT_EQ(Checksum({}, HexBytes("10"), 0, -1, 4), Bytes{0x0F});
  EXPECT_EQ(Checksum({}, HexBytes("10"), 2, 0x100, 4), Bytes{0x12});
  EXPECT_EQ(ComputeChecksum(HexBytes("10"), nullptr, 5, 4), Bytes{0x15});
}

TEST(Checksum, RollingSumDoublesAfterEveryByte) {
  struct Case {
    Bytes recorded, data;
    std::int32_t start;
    std::int16_t recordStart;
    std::uint8_t expected;
  };
  for (const Case& c :
       {Case{{}, HexBytes("10 20"), 0, 0, 0x60}, Case{HexBytes("01"), HexBytes("02 03"), 9, 9, 0x12},
        Case{{}, {}, 3, 0x102, 0x05}, Case{HexBytes("7F"), {}, 0, 0, 0x7F}})
    EXPECT_EQ(Checksum(c.recorded, c.data, c.start, c.recordStart, 5), Bytes{c.expected});
}

TEST(Checksum, NibbleWordChecksum) {
  EXPECT_EQ(Checksum({}, HexBytes("01 02 03 04"), 0, 0, 11), HexBytes("02 0A 02 06"));
  // Recorded bytes alternate between the low and the high byte of the word: 0x0201.
  EXPECT_EQ(Checksum(HexBytes("01 02"), {}, 0, 0, 11), HexBytes("03 0B 05 08"));
}

TEST(Checksum, UnknownTypeIsRefusedOnlyWhenAChecksumIsAskedFor) {
  SysExMessage record;
  EXPECT_THROW(InsertChecksum("F041kF7", record, 12), ERangeError);
  EXPECT_THROW(InsertChecksum("F041kF7", record, 0), ERangeError);
  EXPECT_EQ(InsertChecksum("F041F7", record, 0), "F041F7");
}

TEST(Checksum, InsertReplacesEveryK) {
  SysExMessage record;
  record.RecordedBytes = HexBytes("10 00 00");
  record.Data = MessageData::Own(HexBytes("7F 55"));
  record.DataSize = 1;  // only the first byte is the message's data
  EXPECT_EQ(InsertChecksum("F0kdkF7", record, 1), "F071d71F7");
}

std::int32_t Base128Value(const Bytes& digits) {
  std::int32_t value = 0;
  for (std::uint8_t d : digits) value = value * 128 + d;
  return value;
}

// Published Roland DT1 examples (MT-32 owner's notes, GS, XP-30, RS-5, SH-01, JD-Xi MIDI
// implementations): our generator fills in address and checksum.
TEST(Checksum, PublishedRolandDataSetMessages) {
  struct Case {
    const char* instrument;
    const char* model;
    const char* address;
    const char* data;
    const char* message;
  };
  const Case cases[] = {
      {"MT-32", "16", "03 02 00", "7F 64 07 01 7F", "F0 41 10 16 12 03 02 00 7F 64 07 01 7F 11 F7"},
      {"GS", "42", "40 01 30", "02", "F0 41 10 42 12 40 01 30 02 0D F7"},
      {"XP-30", "6A", "01 00 00 28", "06", "F0 41 10 6A 12 01 00 00 28 06 51 F7"},
      {"RS-5", "003C", "01 00 00 14", "02", "F0 41 10 00 3C 12 01 00 00 14 02 69 F7"},
      {"SH-01", "000041", "10 00 01 00", "06", "F0 41 10 00 00 41 12 10 00 01 00 06 69 F7"},
      {"JD-Xi", "0000000E", "18 00 02 03", "64", "F0 41 10 00 00 00 0E 12 18 00 02 03 64 7F F7"},
  };
  for (const Case& c : cases) {
    TSET t(nullptr);
    MakePlainType(t);
    const Bytes address = HexBytes(c.address);
    const Bytes data = HexBytes(c.data);
    t.AddressWidth = static_cast<std::uint8_t>(address.size());
    t.ChecksumHasAddress = 1;
    t.SoundsPerBank = 1;
    t.SoundSize = static_cast<std::int16_t>(data.size());
    t.StartAddress = Base128Value(address);
    t.SoundTemplate = std::string("F0411c") + c.model + "12adkF7";
    const SoundList list = ListOf(t, {data});
    const MessageChain chain = BuildBankDump(t, list.get(), t.SoundTemplate, false, false, false, false);
    EXPECT_EQ(ChainFile(chain.get()), HexBytes(c.message)) << c.instrument;
  }
}

}  // namespace
