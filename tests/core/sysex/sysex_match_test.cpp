#include "core/sysex/sysex_match.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/sounds/huge_buffer.h"
#include "core/sysex/sysex_build.h"
#include "sysex_test_support.h"

namespace {

TEST(MatchReceivedHeader, ChannelNibbleMatchesAnythingAndDataIsIgnored) {
  TSET t(nullptr);
  MakePlainType(t);
  t.DumpMode = 0;
  t.SoundTemplate = "F0430c092000dkF7";  // DX7 32-voice bulk dump
  struct Case {
    const char* bytes;
    bool expected;
  };
  for (const Case c :
       {Case{"F0 43 00 09 20 00", true}, Case{"F0 43 0F 09 20 00 55 66 77 F7", true},
        Case{"F0 43 10 09 20 00", false}, Case{"F0 43 00 09 20 01", false}, Case{"F0 44 00 09 20 00", false},
        Case{"F0 43 00 09 20", false}, Case{"", false}, Case{"F0", false}})
    EXPECT_EQ(MatchReceivedHeader(t, HexBytes(c.bytes)), c.expected) << c.bytes;
}

TEST(MatchReceivedHeader, AChecksumBeforeTheDataMarkerMatchesAnything) {
  TSET t(nullptr);
  MakePlainType(t);
  t.SoundTemplate = "F041kdF7";
  EXPECT_TRUE(MatchReceivedHeader(t, HexBytes("F0 41 3C")));
  EXPECT_FALSE(MatchReceivedHeader(t, HexBytes("F0 41")));
}

// In the split-group modes the first message carries the first group's payload length.
TEST(MatchReceivedHeader, RecognisesTheFirstMessageOfItsOwnDumpInEveryMode) {
  for (std::uint8_t mode = 0; mode <= 3; ++mode) {
    TSET t(nullptr);
    MakePlainType(t);
    t.DumpMode = mode;
    t.DataFormat = 11;
    t.SoundSize = 8;
    t.StartAddress = 5;
    t.AddressStep = 8;
    t.GroupCount = {2, 0, 0, 0};
    t.GroupSize = {8, 0, 0, 0};  // payload bytes: 4 sound bytes per message
    t.GroupStep = {4, 0, 0, 0};
    t.SoundTemplate = "F0411cadkF7";
    if (mode >= 2) t.SoundTemplate = "F0411caldkF7";
    t.MidiChannel = 6;
    SoundList list = ListOf(t, {Bytes(8, 1), Bytes(8, 2)});
    const MessageChain chain = BuildBankDump(t, list.get(), t.SoundTemplate, false, false, false, false);
    ASSERT_NE(chain, nullptr);
    EXPECT_TRUE(MatchReceivedHeader(t, MessageBytes(*chain))) << int(mode);
    if (chain->Next) {
      EXPECT_FALSE(MatchReceivedHeader(t, MessageBytes(*chain->Next))) << int(mode);
    }
    Bytes shortMessage = MessageBytes(*chain);
    shortMessage.resize(static_cast<std::size_t>(TemplateHeaderLength(t) - 1));
    EXPECT_FALSE(MatchReceivedHeader(t, shortMessage)) << int(mode);
  }
}

TEST(TemplateLengths, CountPlaceholderWidths) {
  struct Case {
    const char* templ;
    std::uint8_t checksumType;
    std::int32_t header, trailer;
    std::uint8_t channel = 1;
  };
  // A channel outside 1..16 is written with two digits (17 as "11"), and so counted.
  for (const Case c : {Case{"F041104212adkF7", 1, 8, 2}, Case{"F041104212adkF7", 11, 8, 5},
                       Case{"F0430c0920nldF7", 1, 10, 1}, Case{"F0431cF7", 1, 4, 4}, Case{"", 1, 0, 0},
                       Case{"F0cdF7", 1, 1, 1, 16}, Case{"F0cdF7", 1, 1, 1, 0}, Case{"F0cdF7", 1, 2, 1, 17},
                       Case{"F043cc0920dF7", 1, 6, 1, 255}}) {
    TSET t(nullptr);
    MakePlainType(t);
    t.MidiChannel = c.channel;
    t.AddressWidth = 3;
    t.NumberWidth = 2;
    t.ChecksumType = c.checksumType;
    t.SoundTemplate = c.templ;
    EXPECT_EQ(TemplateHeaderLength(t), c.header) << c.templ << " channel " << int(c.channel);
    EXPECT_EQ(TemplateTrailerLength(t), c.trailer) << c.templ << " channel " << int(c.channel);
  }
}

class MaskTest : public ::testing::Test {
 protected:
  MaskTest() {
    MakePlainType(t);
    t.SoundsPerBank = 3;
    t.AddressStep = 1;
    t.SoundTemplate = "F0431caldkF7";
  }
  TSET t{nullptr};
};

TEST_F(MaskTest, HoldsTheExpectedMessagesOfABank) {
  const TSYSEXMASK mask(t);
  EXPECT_EQ(mask.Count, 3);
  EXPECT_EQ(mask.ChannelPos, 4);
  ASSERT_NE(mask.GetMessage(2), nullptr);
  EXPECT_EQ(mask.GetMessage(2)->HeaderBytes, (std::vector<std::uint8_t>{0x43, 0x10, 0x02, 0x04}));
  EXPECT_EQ(mask.GetMessage(3), nullptr);
  EXPECT_EQ(mask.GetMessage(-1), nullptr);
  t.SoundTemplate = "F043aldkF7";
  EXPECT_LE(TSYSEXMASK(t).ChannelPos, 0);
}

TEST_F(MaskTest, MatchMessageComparesTheHeaderInOrder) {
  const TSYSEXMASK mask(t);
  struct Case {
    const char* bytes;
    bool skipLength;
    int index;
    bool expected;
  };
  const Case cases[] = {
      {"F0 43 1F 00 04 01 02 03 04 00 F7", false, 0, true},  // any channel
      {"F0 43 2F 00 04", false, 0, false},
      {"F0 43 10 01 04", false, 0, false},
      {"F0 43 10 01 04", false, 1, true},
      {"F0 43 10 00 04", false, 3, false},  // no such message
      {"F0 81 05 43 10 00 04", true, 0, true},
      {"F0 05 43 10 00 04", true, 0, true},
      {"F0 81 05 43 10 00 04", false, 0, false},
      {"F0 43", false, 0, true},  // ends inside the header: matches as far as it goes
      {"F0", false, 0, false},
      {"F0 81", true, 0, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(mask.MatchMessage(HexBytes(c.bytes), c.skipLength, c.index), c.expected)
        << c.bytes << " #" << c.index;
}

// A header that straddles the chunk border is read byte by byte, never past the buffer.
TEST_F(MaskTest, MatchMessageAcrossTheChunkBorderAndAtTheEnd) {
  const TSYSEXMASK mask(t);
  const Bytes message = HexBytes("F0 43 10 00 04 01 02 03 04 00 F7");
  Bytes data(HugeBuffer::kChunkSize - 2 + message.size(), 0);
  std::copy(message.begin(), message.end(), data.end() - static_cast<std::ptrdiff_t>(message.size()));
  const HugeBuffer buffer = HugeBufferFrom(data);
  const auto at = static_cast<std::int32_t>(HugeBuffer::kChunkSize - 2);
  EXPECT_TRUE(mask.MatchMessage(buffer, at, buffer.Size() - at, false, 0));
  EXPECT_FALSE(mask.MatchMessage(buffer, at, buffer.Size() - at, false, 1));
  // A size that claims more than the buffer holds is cut to the buffer.
  EXPECT_TRUE(mask.MatchMessage(buffer, buffer.Size() - 2, 1000, false, 0) ==
              mask.MatchMessage(HexBytes("F0 F7"), false, 0));
}

}  // namespace
