#include "core/sysex/sysex_payload.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "core/codec/bank_type_coding.h"
#include "core/sounds/huge_buffer.h"
#include "core/sysex/sysex_build.h"
#include "core/sysex/sysex_match.h"
#include "sysex_test_support.h"

namespace {

Bytes BufferBytes(const HugeBuffer& buffer, std::int32_t size) {
  return HugeBufferCopy(buffer, 0, size);
}

struct Extracted {
  Bytes payload;
  std::vector<PayloadRange> ranges;
};

Extracted Extract(const Bytes& input, const TSET& t, bool lengthAfterF0 = false, bool matchHeaders = false,
                  bool collapse = false) {
  HugeBuffer buffer = HugeBufferFrom(input);
  std::int32_t size = buffer.Size();
  Extracted result;
  ExtractSysExPayload(buffer, size, lengthAfterF0, matchHeaders, collapse, t, &result.ranges);
  result.payload = BufferBytes(buffer, size);
  EXPECT_EQ(size, buffer.Size());
  return result;
}

TEST(CollapseDoubledF0, KeepsOneF0OfEachPairAndDropsLoneOnes) {
  struct Case {
    const char* input;
    const char* output;
  };
  for (const Case c :
       {Case{"F0 05 F0 43", "F0 43"}, Case{"01 F0 02 03", "01 02 03"},
        Case{"F0 00 F0 41 F7 F0 00 F0 42", "F0 41 F7 F0 42"}, Case{"F0 00", "00"}, Case{"", ""}}) {
    HugeBuffer buffer = HugeBufferFrom(HexBytes(c.input));
    const std::int32_t size = CollapseDoubledF0(buffer, buffer.Size());
    EXPECT_EQ(BufferBytes(buffer, size), HexBytes(c.output)) << c.input;
  }
}

class ExtractTest : public ::testing::Test {
 protected:
  ExtractTest() {
    MakePlainType(t);
    t.SoundTemplate = "F0431caldkF7";  // header of 5 bytes, trailer of 2
  }
  TSET t{nullptr};
};

TEST_F(ExtractTest, KeepsThePayloadOfEveryMessage) {
  const Extracted e = Extract(HexBytes("00 F0 43 10 00 02 0A 0B 55 F7 77 F0 43 10 01 02 0C 0D 66 F7 F7"), t);
  EXPECT_EQ(e.payload, HexBytes("0A 0B 0C 0D"));
  EXPECT_EQ(e.ranges, (std::vector<PayloadRange>{{0, 2}, {2, 4}}));
}

TEST_F(ExtractTest, WithMatchHeadersKeepsOnlyExpectedMessagesInOrder) {
  t.AddressStep = 1;
  const Bytes input = HexBytes(
      "F0 43 10 01 04 0A 0B 55 F7 F0 43 10 00 04 01 02 03 04 55 F7 F0 43 10 01 04 05 06 07 08 55 F7");
  EXPECT_EQ(Extract(input, t, false, true).payload, HexBytes("01 02 03 04 05 06 07 08"));
}

TEST_F(ExtractTest, CountAfterF0IsSkipped) {
  const Bytes input = HexBytes("F0 81 05 43 10 00 02 0A 0B 55 F7 F0 07 43 10 01 02 0C 0D 66 F7");
  EXPECT_EQ(Extract(input, t, true).payload, HexBytes("0A 0B 0C 0D"));
}

TEST_F(ExtractTest, DoubledF0AreCollapsedFirst) {
  const Bytes input = HexBytes("F0 00 F0 43 10 00 02 0A 0B 55 F7");
  EXPECT_EQ(Extract(input, t, false, false, true).payload, HexBytes("0A 0B"));
}

TEST_F(ExtractTest, AShortMessageGivesBackNoMoreThanItOutput) {
  EXPECT_EQ(Extract(HexBytes("F0 43 10 00 02 0A F7 F0 43 F7"), t).payload, HexBytes(""));
}

// Mode 0, raw data: every (SoundSize + 1)-th payload byte of a message is a per-sound checksum.
TEST_F(ExtractTest, PerSoundChecksumsOfRawBankData) {
  t.DumpMode = 0;
  t.SoundSize = 2;
  t.PerSoundChecksum = 1;
  const Bytes input = HexBytes("F0 43 10 00 06 01 02 C1 03 04 C2 55 F7 F0 43 10 00 06 05 06 C3 07 55 F7");
  const Extracted e = Extract(input, t);
  EXPECT_EQ(e.payload, HexBytes("01 02 03 04 05 06 07"));
  EXPECT_EQ(e.ranges, (std::vector<PayloadRange>{{0, 4}, {4, 7}}));
  t.DumpMode = 1;  // modes 1 and 2 carry no per-sound checksums
  EXPECT_EQ(Extract(input, t).payload, HexBytes("01 02 C1 03 04 C2 05 06 C3 07"));
}

TEST_F(ExtractTest, PerSoundChecksumsAreCountedAcrossTheMessagesOfModeThree) {
  t.DumpMode = 3;
  t.SoundSize = 2;
  t.PerSoundChecksum = 7;  // any non-zero value means on
  const Bytes input = HexBytes("F0 43 10 00 04 01 02 C1 03 55 F7 F0 43 10 00 02 04 C2 55 F7");
  const Extracted e = Extract(input, t);
  EXPECT_EQ(e.payload, HexBytes("01 02 03 04"));
  EXPECT_EQ(e.ranges, (std::vector<PayloadRange>{{0, 3}, {3, 4}}));
}

// A channel outside 1..16 is written with two digits ("11" for 17), and the header the import
// strips is as long as what was written: no header byte is taken as sound data.
TEST(ExportImport, AChannelOfTwoDigitsKeepsTheHeaderWhole) {
  for (std::uint8_t channel : {1, 16, 17, 32}) {
    TSET t(nullptr);
    MakePlainType(t);
    t.MidiChannel = channel;
    t.DumpMode = 1;
    t.SoundSize = 4;
    t.SoundsPerBank = 2;
    t.SoundTemplate = "F0430c0cdF7";  // channel 17: F0 43 01 10 11
    for (int k = 0; k < t.SoundSize; ++k) t.ParamDefs.Items.push_back(ParamDef{0, 127, 0, 7});
    const std::vector<Bytes> sounds{HexBytes("01 02 03 04"), HexBytes("05 06 07 08")};
    SoundList list = ListOf(t, sounds);
    const MessageChain chain = BuildBankDump(t, list.get(), t.SoundTemplate, false, false, false, false);
    const Bytes file = ChainFile(chain.get());
    EXPECT_EQ(file.size(), channel >= 17 ? 2u * 10 : 2u * 9) << int(channel);
    EXPECT_EQ(Extract(file, t).payload, HexBytes("01 02 03 04 05 06 07 08")) << int(channel);
  }
}

// Everything a bank dump carries comes back from its own SysEx file, for every data format and
// the two modes with per-sound checksums.
// The rules of extraction one byte at a time, as first written: the reference for the extractor,
// which takes runs of payload bytes at once. Without header matching and without real-time bytes.
Bytes ExtractByteByByte(const Bytes& input, std::int32_t headerLength, std::int32_t trailerLength,
                        bool lengthAfterF0) {
  Bytes output;
  std::int32_t position = 0, inMessage = 0;
  for (const std::uint8_t b : input) {
    if (b == 0xF0) {
      position = 1;
      inMessage = 0;
    } else if (b == 0xF7) {
      if (position > 0 && trailerLength > 1) {
        const std::int32_t back = std::min(trailerLength - 1, inMessage);
        output.resize(output.size() - static_cast<std::size_t>(back));
      }
      position = 0;
    } else if (!(lengthAfterF0 && b >= 0x80 && position == 1) && position > 0 && ++position > headerLength) {
      output.push_back(b);
      ++inMessage;
    }
  }
  return output;
}

TEST_F(ExtractTest, RunsOfPayloadBytesGiveWhatByteByByteExtractionGives) {
  std::mt19937 random(1106);
  for (const char* templ : {"F0431caldkF7", "F0dF7", "F07DdF7", "F0410c1412ad", "F043c0adkkkF7"}) {
    t.SoundTemplate = templ;
    const std::int32_t header = TemplateHeaderLength(t), trailer = TemplateTrailerLength(t);
    for (int i = 0; i < 400; ++i) {
      Bytes input(random() % 300);
      for (std::uint8_t& b : input) {
        const unsigned pick = random() % 16;
        b = static_cast<std::uint8_t>(pick == 0 ? 0xF0 : pick == 1 ? 0xF7 : random() % 0xF8);
      }
      for (const bool lengthAfterF0 : {false, true}) {
        const Bytes kept = ExtractSysExPayload(input, lengthAfterF0, false, false, t);
        ASSERT_EQ(kept, ExtractByteByByte(input, header + (lengthAfterF0 ? 1 : 0), trailer, lengthAfterF0))
            << templ << " case " << i;
      }
    }
  }
}

TEST(ExportImport, EveryDataFormatGivesTheBankBack) {
  for (std::uint8_t format = 1; format <= 14; ++format)
    for (std::uint8_t mode : {0, 1, 2, 3}) {
      // Format 12 packs the sounds of a whole bank separately: it only fits bank-wide messages.
      if (format == 12 && (mode == 1 || mode == 2)) continue;
      TSET t(nullptr);
      MakePlainType(t);
      t.DataFormat = format;
      t.DumpMode = mode;
      t.SoundSize = 10;
      t.SoundsPerBank = 3;
      t.PerSoundChecksum = 1;
      t.ChecksumType = 3;
      t.AddressStep = 16;
      t.GroupCount = {2, 8, 0, 0};
      t.GroupSize = {10, 8, 0, 0};
      t.GroupStep = {1, 1, 0, 0};
      for (int k = 0; k < t.SoundSize; ++k) t.ParamDefs.Items.push_back(ParamDef{0, 127, 0, 8});
      t.SoundTemplate = "F0431caldkF7";
      std::vector<Bytes> sounds;
      Bytes bank;
      for (int i = 0; i < t.SoundsPerBank; ++i) {
        Bytes sound;
        for (int k = 0; k < t.SoundSize; ++k)
          sound.push_back(static_cast<std::uint8_t>(i * 37 + k * 29 + 200));
        sounds.push_back(sound);
        bank.insert(bank.end(), sound.begin(), sound.end());
      }
      SoundList list = ListOf(t, sounds);
      const MessageChain chain = BuildBankDump(t, list.get(), t.SoundTemplate, false, false, false, false);
      const Extracted e = Extract(ChainFile(chain.get()), t);
      Bytes decoded = DecodeStrippedPayload(e.payload, e.ranges, t);
      if (mode == 2) {
        // Each sound travels in its groups, the part past its end as zeros.
        const auto perSound =
            static_cast<std::size_t>(2 * GetGroupDataSize(1, t) + 8 * GetGroupDataSize(2, t));
        ASSERT_EQ(decoded.size(), perSound * sounds.size()) << "format " << int(format);
        Bytes joined;
        for (std::size_t i = 0; i < sounds.size(); ++i)
          joined.insert(joined.end(), decoded.begin() + static_cast<std::ptrdiff_t>(i * perSound),
                        decoded.begin() + static_cast<std::ptrdiff_t>(i * perSound + 10));
        decoded = joined;
      }
      EXPECT_EQ(decoded, bank) << "format " << int(format) << " mode " << int(mode);
    }
}

}  // namespace
