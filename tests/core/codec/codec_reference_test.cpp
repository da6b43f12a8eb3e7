// The coders against the plain reference, on random inputs of every size from 0 to 4096 bytes:
// the allocating forms and the in-place forms give the reference's bytes, or its error, exactly.
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>

#include "core/codec/codec.h"
#include "platform/classlib/base/exceptions.h"
#include "tests/core/codec/reference_codec.h"

namespace {

constexpr std::size_t kLargestSize = 4096;

// Bytes, or the text of the program error that came instead.
struct Outcome {
  Bytes bytes;
  std::optional<std::string> error;
  bool operator==(const Outcome&) const = default;
};

template <class Coder>
Outcome Attempt(Coder coder) {
  try {
    return {coder(), std::nullopt};
  } catch (const Exception& e) {
    return {{}, e.Message()};
  }
}

std::vector<SoundCoding> Codings(const std::vector<std::uint8_t>& bitCounts) {
  std::vector<SoundCoding> codings;
  for (std::uint8_t format = 1; format <= 14; ++format) {
    for (std::int32_t sounds : {1, 3, 16}) {
      if (sounds > 1 && format != 12) continue;
      SoundCoding coding;
      coding.DataFormat = format;
      coding.SoundsPerBank = sounds;
      coding.BitCounts = bitCounts;
      codings.push_back(coding);
    }
  }
  return codings;
}

// Random bytes; sometimes limited to what the format writes, so that decoding gets past its checks.
Bytes RandomBytes(std::size_t size, unsigned limit, std::mt19937& random) {
  Bytes bytes(size);
  for (std::uint8_t& b : bytes) b = static_cast<std::uint8_t>(random() % limit);
  return bytes;
}

// Payload bytes the format accepts: mostly a real payload, now and then with one byte changed.
Bytes RandomPayload(std::size_t size, const SoundCoding& coding, std::mt19937& random) {
  Bytes payload = RandomBytes(size, 256, random);
  const std::uint8_t f = coding.DataFormat;
  if (f == 2 || f == 3) {
    for (std::uint8_t& b : payload) b = static_cast<std::uint8_t>("0123456789ABCDEFabcdef"[b % 22]);
  } else if (f == 11 || f == 13 || f == 14) {
    for (std::uint8_t& b : payload) b &= 15;
  }
  if (!payload.empty() && random() % 4 == 0)
    payload[random() % payload.size()] = static_cast<std::uint8_t>(random());
  return payload;
}

TEST(CodecReference, EveryFormatGivesTheReferenceBytesInPlaceAndAllocated) {
  const std::vector<std::uint8_t> bitCounts{7, 8, 1, 4, 5, 2, 3, 6, 8, 7};
  std::mt19937 random(1303);
  for (const SoundCoding& coding : Codings(bitCounts)) {
    for (std::size_t size = 0; size <= kLargestSize; ++size) {
      SCOPED_TRACE("format " + std::to_string(coding.DataFormat) + " with " +
                   std::to_string(coding.SoundsPerBank) + " sounds, size " + std::to_string(size));
      const Bytes data = RandomBytes(size, 256, random);
      const Outcome encoded = Attempt([&] { return ReferenceEncode(data, coding); });
      ASSERT_EQ(Attempt([&] { return EncodeSoundData(data, coding); }), encoded);
      ASSERT_EQ(Attempt([&] {
                  Bytes payload(EncodedSize(size, coding), 0xA5);  // stale bytes must all be written over
                  EncodeSoundDataInto(data, payload, coding);
                  return payload;
                }),
                encoded);

      const Bytes payload = RandomPayload(size, coding, random);
      const Outcome decoded = Attempt([&] { return ReferenceDecode(payload, coding); });
      ASSERT_EQ(Attempt([&] { return DecodeSoundData(payload, coding); }), decoded);
      ASSERT_EQ(Attempt([&] {
                  Bytes out(DecodedSize(size, coding), 0x5A);
                  DecodeSoundDataInto(payload, out, coding);
                  return out;
                }),
                decoded);
    }
  }
}

TEST(CodecReference, InPlaceFormsRefuseABufferOfTheWrongSize) {
  SoundCoding coding;
  coding.DataFormat = 8;
  const Bytes data(14);
  Bytes small(15), large(17), exact(16);
  EXPECT_THROW(EncodeSoundDataInto(data, small, coding), ERangeError);
  EXPECT_THROW(EncodeSoundDataInto(data, large, coding), ERangeError);
  EXPECT_NO_THROW(EncodeSoundDataInto(data, exact, coding));
  Bytes decoded(13);
  EXPECT_THROW(DecodeSoundDataInto(exact, decoded, coding), ERangeError);
}

}  // namespace
