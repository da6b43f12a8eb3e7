// Properties every data format keeps, over every size from 0 to 4096 bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "core/codec/codec.h"
#include "tests/core/codec/test_bytes.h"

namespace {

constexpr std::size_t kLargestSize = 4096;
const std::vector<std::uint8_t> kBitCounts{7, 8, 1, 4, 5, 2, 3, 6, 8, 7};

struct FormatCase {
  std::uint8_t format;
  std::int32_t sounds;
  std::uint8_t payloadLimit;  // every payload byte is below this
  bool usesBitCounts;
};

// Format 12 is also run with 3 sounds per bank; its data is then cut to whole sounds.
const FormatCase kFormats[] = {
    {1, 1, 0, false},     {2, 1, 0x80, false},  {3, 1, 0x80, false},  {4, 1, 0x10, true},
    {5, 1, 0x10, true},   {6, 1, 0x80, false},  {7, 1, 0x80, false},  {8, 1, 0x80, false},
    {9, 1, 0x80, false},  {10, 1, 0x80, false}, {11, 1, 0x10, false}, {12, 1, 0x80, false},
    {12, 3, 0x80, false}, {13, 1, 0x10, false}, {14, 1, 0x10, false},
};

SoundCoding CodingOf(const FormatCase& c) {
  SoundCoding coding;
  coding.DataFormat = c.format;
  coding.SoundsPerBank = c.sounds;
  coding.BitCounts = kBitCounts;
  return coding;
}

// Random bytes; for the bit-stream formats only values within each byte's bit count.
Bytes SampleData(std::size_t size, const FormatCase& c, std::mt19937& random) {
  Bytes data(size);
  for (std::size_t k = 0; k < size; ++k) {
    const unsigned bits = c.usesBitCounts ? kBitCounts[k % kBitCounts.size()] : 8;
    data[k] = static_cast<std::uint8_t>(random() & ((1u << bits) - 1));
  }
  return data;
}

bool IsUpperHexDigit(std::uint8_t c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
}

TEST(CodecProperties, EveryFormatKeepsItsSizesRangesAndData) {
  std::mt19937 random(4096);
  for (const FormatCase& c : kFormats) {
    const SoundCoding coding = CodingOf(c);
    for (std::size_t size = 0; size <= kLargestSize; ++size) {
      SCOPED_TRACE("format " + std::to_string(c.format) + " with " + std::to_string(c.sounds) +
                   " sounds, size " + std::to_string(size));
      const Bytes data = SampleData(size, c, random);
      const Bytes payload = EncodeSoundData(data, coding);
      ASSERT_EQ(payload.size(), EncodedSize(size, coding));
      if (c.payloadLimit != 0) {
        ASSERT_EQ(std::count_if(payload.begin(), payload.end(),
                                [&](std::uint8_t b) { return b >= c.payloadLimit; }),
                  0);
      }
      if (c.format == 2 || c.format == 3) {
        ASSERT_TRUE(std::all_of(payload.begin(), payload.end(), IsUpperHexDigit));
      }

      const Bytes decoded = DecodeSoundData(payload, coding);
      ASSERT_EQ(decoded.size(), DecodedSize(payload.size(), coding));
      const std::size_t whole =
          size / static_cast<std::size_t>(c.sounds) * static_cast<std::size_t>(c.sounds);
      if (c.usesBitCounts) {
        // The zero padding of the last payload byte may hold one more (zero) byte of few bits.
        ASSERT_GE(decoded.size(), size);
        ASSERT_TRUE(std::equal(data.begin(), data.end(), decoded.begin()));
        ASSERT_TRUE(std::all_of(decoded.begin() + static_cast<std::ptrdiff_t>(size), decoded.end(),
                                [](std::uint8_t b) { return b == 0; }));
      } else if (c.format == 12) {
        // Only whole sounds are packed; each packed sound comes back.
        const std::size_t part = size / static_cast<std::size_t>(c.sounds);
        ASSERT_EQ(decoded.size(), whole);
        ASSERT_EQ(DecodedSize(EncodedSize(size, coding), coding), whole);
        for (std::size_t j = 0; j < static_cast<std::size_t>(c.sounds); ++j)
          ASSERT_TRUE(std::equal(data.begin() + static_cast<std::ptrdiff_t>(j * part),
                                 data.begin() + static_cast<std::ptrdiff_t>((j + 1) * part),
                                 decoded.begin() + static_cast<std::ptrdiff_t>(j * part)));
      } else {
        ASSERT_EQ(decoded, data);
        ASSERT_EQ(DecodedSize(EncodedSize(size, coding), coding), size);
      }
    }
  }
}

// The two formats where DecodedSize(EncodedSize(n)) is not n, documented by example: the padding
// bits of the last payload byte count as one more byte when a byte of the sound has so few bits.
TEST(CodecProperties, SizesThatDoNotComeBack) {
  const std::vector<std::uint8_t> oneBit{1};
  const std::vector<std::uint8_t> sevenBits{7};
  struct Case {
    std::uint8_t format;
    std::int32_t sounds;
    const std::vector<std::uint8_t>* bits;
    std::size_t size;
    std::size_t back;
  } cases[] = {
      {4, 1, &oneBit, 0, 4},  // EncodedSize(0) is 1 payload byte, which holds four 1-bit bytes
      {4, 1, &oneBit, 1, 4},    {5, 1, &oneBit, 5, 8},       {4, 1, &sevenBits, 1, 1},
      {5, 1, &sevenBits, 4, 4}, {12, 4, &sevenBits, 42, 40},  // a part of a sound is lost
  };
  for (const Case& c : cases) {
    SoundCoding coding;
    coding.DataFormat = c.format;
    coding.SoundsPerBank = c.sounds;
    coding.BitCounts = *c.bits;
    EXPECT_EQ(DecodedSize(EncodedSize(c.size, coding), coding), c.back)
        << "format " << int{c.format} << " size " << c.size;
  }
}

}  // namespace
