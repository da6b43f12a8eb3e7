// The codec's documented examples and its refusals.
#include "core/codec/codec.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/classlib/base/exceptions.h"
#include "tests/core/codec/test_bytes.h"

namespace {

const std::vector<std::uint8_t> kSevenBits{7};

SoundCoding Format(std::uint8_t format, std::int32_t sounds = 1) {
  SoundCoding coding;
  coding.DataFormat = format;
  coding.SoundsPerBank = sounds;
  coding.BitCounts = kSevenBits;
  return coding;
}

TEST(Codec, EncodesTheDocumentedExamples) {
  struct Case {
    std::uint8_t format;
    const char* data;
    const char* payload;
  } cases[] = {
      {2, "3C", "33 43"},
      {3, "3C", "43 33"},
      {6, "C5", "45 01"},
      {7, "C5", "01 45"},
      {11, "3C", "03 0C"},
      {13, "3C", "03 0C"},
      {14, "3C", "0C 03"},
      {8, "81 02 83 04 05 06 87", "45 01 02 03 04 05 06 07"},
      {9, "81 02 83 04 05 06 87", "01 02 03 04 05 06 07 45"},
      {8, "81 02 83 04 05 06 87 88 09", "45 01 02 03 04 05 06 07 01 08 09"},
      {9, "81 02 83 04 05 06 87 88 09", "01 02 03 04 05 06 07 45 08 09 01"},
      {10, "FF 00", "7F 40 00"},
      {4, "55 2A", "05 05 05 01"},
      {5, "55 2A", "0A 0A 0A 08"},
      {1, "00 7F 80 FF", "00 7F 80 FF"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("format " + std::to_string(c.format) + " data " + c.data);
    const Bytes data = HexBytes(c.data);
    EXPECT_EQ(EncodeSoundData(data, Format(c.format)), HexBytes(c.payload));
    EXPECT_EQ(DecodeSoundData(HexBytes(c.payload), Format(c.format)), data);
  }
}

TEST(Codec, DecodesWhatOnlyAReaderSees) {
  struct Case {
    std::uint8_t format;
    const char* payload;
    const char* data;
  } cases[] = {
      {2, "33 63", "3C"},  // lower-case digits
      {3, "63 33", "3C"},
      {2, "33 43 34", "3C"},  // a lone last character is ignored
      {6, "45 01 7F", "C5"},  // a lone last byte is ignored
      {11, "03 0C 05", "3C"},
      {11, "00 7F", "7F"},  // a low byte above 15 still makes a byte
      {6, "C5 03", "45"},   // (3 x 128 + C5) mod 256
      {9, "01 02 03 04 05 06 07 45", "81 02 83 04 05 06 87"},
      {9, "01 02 03 04 05 06 07 45 7F", "81 02 83 04 05 06 87"},  // a top-bit byte without data
      {8, "45 01 02 03 04 05 06 07 01", "81 02 83 04 05 06 87"},
      {9, "01 02 03 00", "01 02 03"},  // a shorter last group: its top-bit byte is the last byte
      {10, "7F 40 00 7F", "FF 00 07"},
      {10, "7F 7F", "FF"},  // bits after the last whole byte are dropped
      {8, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("format " + std::to_string(c.format) + " payload " + c.payload);
    EXPECT_EQ(DecodeSoundData(HexBytes(c.payload), Format(c.format)), HexBytes(c.data));
  }
}

TEST(Codec, SizesFollowTheFormatRules) {
  struct Case {
    SoundCoding coding;
    std::size_t dataSize;
    std::size_t encoded;
    std::size_t payloadSize;
    std::size_t decoded;
  } cases[] = {
      {Format(1), 5, 5, 5, 5},         {Format(2), 5, 10, 11, 5},   {Format(8), 9, 11, 11, 9},
      {Format(9), 7, 8, 9, 7},         {Format(10), 2, 3, 3, 2},    {Format(4), 0, 1, 1, 0},
      {Format(5), 2, 4, 4, 2},         {Format(12, 4), 0, 4, 4, 0}, {Format(12, 4), 40, 48, 48, 40},
      {Format(12, 4), 42, 48, 50, 40},  // a remainder of the division is ignored
      {Format(14), 3, 6, 7, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("format " + std::to_string(c.coding.DataFormat) + " size " + std::to_string(c.dataSize));
    EXPECT_EQ(EncodedSize(c.dataSize, c.coding), c.encoded);
    EXPECT_EQ(DecodedSize(c.payloadSize, c.coding), c.decoded);
  }
}

TEST(Codec, Format12PacksEachSoundOfTheBankSeparately) {
  Bytes data(40);
  for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<std::uint8_t>(0xF0 + i);
  const Bytes payload = EncodeSoundData(data, Format(12, 4));
  ASSERT_EQ(payload.size(), 48u);
  for (std::size_t j = 0; j < 4; ++j) {
    Bytes part(12);
    Pack7BitStream(part, std::span(data).subspan(j * 10, 10));
    EXPECT_EQ(Bytes(payload.begin() + 12 * j, payload.begin() + 12 * (j + 1)), part) << "sound " << j;
  }
  EXPECT_EQ(DecodeSoundData(payload, Format(12, 4)), data);
}

TEST(Codec, RefusesUnknownFormatsNamingThem) {
  const Bytes block = HexBytes("01 02");
  for (int format : {0, 15, 255}) {
    const SoundCoding coding = Format(static_cast<std::uint8_t>(format));
    const std::string name = "Data format " + std::to_string(format);
    for (auto call : std::vector<std::function<void()>>{
             [&] { EncodedSize(2, coding); }, [&] { DecodedSize(2, coding); },
             [&] { EncodeSoundData(block, coding); }, [&] { DecodeSoundData(block, coding); },
             [&] { EncodeSoundData(Bytes(block), coding); },
             [&] { DecodeSoundData(Bytes(block), coding); }}) {
      try {
        call();
        ADD_FAILURE() << name << " was accepted";
      } catch (const ERangeError& e) {
        EXPECT_NE(std::string(e.what()).find(name), std::string::npos) << e.what();
      }
    }
  }
}

TEST(Codec, RefusesFormat12WithoutSoundsInsteadOfDividingByZero) {
  for (std::int32_t sounds : {0, -1}) {
    EXPECT_THROW(EncodedSize(10, Format(12, sounds)), ERangeError);
    EXPECT_THROW(DecodedSize(10, Format(12, sounds)), ERangeError);
    EXPECT_THROW(EncodeSoundData(Bytes(10), Format(12, sounds)), ERangeError);
    EXPECT_THROW(DecodeSoundData(Bytes(10), Format(12, sounds)), ERangeError);
  }
}

TEST(Codec, RefusesBitStreamFormatsWithoutValidBitCounts) {
  const std::vector<std::vector<std::uint8_t>> badCounts{{}, {7, 0, 7}, {9}};
  for (const auto& counts : badCounts) {
    for (std::uint8_t format : {4, 5}) {
      SoundCoding coding = Format(format);
      coding.BitCounts = counts;
      EXPECT_THROW(EncodedSize(3, coding), ERangeError);
      EXPECT_THROW(DecodedSize(3, coding), ERangeError);
      EXPECT_THROW(EncodeSoundData(Bytes(3), coding), ERangeError);
      EXPECT_THROW(DecodeSoundData(Bytes(3), coding), ERangeError);
    }
  }
}

TEST(Codec, BitStreamFormatsUseTheBitCountOfEachByteOfTheSound) {
  const std::vector<std::uint8_t> counts{1, 3};  // the pattern repeats for every sound
  SoundCoding coding = Format(4);
  coding.BitCounts = counts;
  // bits, least significant first: 1 | 101 | 0 | 011 -> 1101 0011 -> payload 0B 0C
  EXPECT_EQ(EncodeSoundData(HexBytes("01 05 00 06"), coding), HexBytes("0B 0C"));
  EXPECT_EQ(DecodeSoundData(HexBytes("0B 0C"), coding), HexBytes("01 05 00 06"));
  EXPECT_EQ(EncodeSoundData(HexBytes("FF FF"), coding), HexBytes("0F"));  // higher bits are lost
  coding.DataFormat = 5;
  // bits, most significant first: 1 | 101 | 0 | 110 -> 1101 0110
  EXPECT_EQ(EncodeSoundData(HexBytes("01 05 00 06"), coding), HexBytes("0D 06"));
  EXPECT_EQ(DecodeSoundData(HexBytes("FD F6"), coding), HexBytes("01 05 00 06"));  // bits 4..7 ignored
}

TEST(Codec, HexFormatsRefuseCharactersThatAreNoDigits) {
  for (std::uint8_t format : {2, 3}) {
    try {
      DecodeSoundData(HexBytes("33 43 47 30"), Format(format));
      ADD_FAILURE() << "format " << int{format} << " accepted G";
    } catch (const EConvertError& e) {
      EXPECT_NE(std::string(e.what()).find("Payload bytes 2 and 3 (47 30)"), std::string::npos) << e.what();
    }
  }
}

TEST(Codec, NibbleFormatsRefusePairsThatGiveNoByte) {
  struct Case {
    std::uint8_t format;
    const char* payload;
  } cases[] = {{11, "10 00"}, {13, "0F 10"}, {14, "00 10"}, {14, "10 0F"}, {11, "01 02 7F 00"}};
  for (const Case& c : cases) {
    const Bytes payload = HexBytes(c.payload);
    EXPECT_THROW(DecodeSoundData(payload, Format(c.format)), ERangeError) << c.payload;
  }
}

TEST(Codec, Format14LeavesThePayloadAsItWas) {
  const Bytes good = HexBytes("0C 03 0F 0F 01");
  const Bytes bad = HexBytes("0C 03 00 10");
  Bytes payload = good;
  EXPECT_EQ(DecodeSoundData(payload, Format(14)), HexBytes("3C FF"));
  EXPECT_EQ(payload, good);
  payload = bad;
  EXPECT_THROW(DecodeSoundData(payload, Format(14)), ERangeError);
  EXPECT_EQ(payload, bad);
}

TEST(Codec, Format1HandsOverTheBlockWithoutCopying) {
  Bytes data = HexBytes("01 02 03");
  const std::uint8_t* block = data.data();
  const Bytes payload = EncodeSoundData(std::move(data), Format(1));
  EXPECT_EQ(payload.data(), block);
  Bytes received = payload;
  block = received.data();
  EXPECT_EQ(DecodeSoundData(std::move(received), Format(1)).data(), block);
}

TEST(Codec, SevenBitStreamWritesOnlyInsideItsOutput) {
  struct Case {
    const char* data;
    std::size_t outputSize;
    const char* output;
  } packs[] = {{"FF 00", 1, "7F"}, {"FF 00", 0, ""}, {"FF 00", 5, "7F 40 00 00 00"}, {"", 2, "00 00"}};
  for (const Case& c : packs) {
    Bytes output(c.outputSize);
    Pack7BitStream(output, HexBytes(c.data));
    EXPECT_EQ(output, HexBytes(c.output)) << c.data;
  }
  Case unpacks[] = {{"7F 40 00", 1, "FF"}, {"FF C0 80", 2, "FF 00"}, {"7F", 3, "00 00 00"}};
  for (const Case& c : unpacks) {
    Bytes output(c.outputSize);
    Unpack7BitStream(HexBytes(c.data), output);
    EXPECT_EQ(output, HexBytes(c.output)) << c.data;
  }
}

TEST(Codec, SwapBytePairsLeavesAnOddLastByte) {
  struct Case {
    const char* before;
    const char* after;
  } cases[] = {
      {"", ""}, {"01", "01"}, {"01 02", "02 01"}, {"01 02 03", "02 01 03"}, {"01 02 03 04", "02 01 04 03"}};
  for (const Case& c : cases) {
    Bytes buffer = HexBytes(c.before);
    SwapBytePairs(buffer);
    EXPECT_EQ(buffer, HexBytes(c.after)) << c.before;
  }
}

}  // namespace
