// Formats 4 and 5: only the used bits of each sound byte (its bit count) travel, as one bit stream
// carried 4 bits per payload byte: least significant first in bits 0..3 (4), or most significant
// first in bits 3..0 (5). A partly filled last payload byte keeps zeros in its unused bits.
#include <cstdint>
#include <string>

#include "core/codec/formats.h"
#include "platform/classlib/base/exceptions.h"

namespace data_formats {
namespace {

constexpr std::size_t kBitsPerPayloadByte = 4;

// The bit counts of a bank type's sound bytes, checked once so that the loops below can trust them.
class BitCounts {
 public:
  explicit BitCounts(const SoundCoding& coding) : counts_(coding.BitCounts) {
    if (counts_.empty())
      throw ERangeError("Data formats 4 and 5 need the bit count of each sound byte, and there is none");
    for (std::size_t k = 0; k < counts_.size(); ++k) {
      if (counts_[k] < 1 || counts_[k] > 8)
        throw ERangeError("Bit count " + std::to_string(counts_[k]) + " of sound byte " + std::to_string(k) +
                          " is outside 1..8");
      cycleBits_ += counts_[k];
    }
  }

  unsigned Of(std::size_t k) const { return counts_[k % counts_.size()]; }

  // Bits of data bytes 0..n-1.
  std::size_t SumOfFirst(std::size_t n) const {
    std::size_t sum = n / counts_.size() * cycleBits_;
    for (std::size_t k = 0; k < n % counts_.size(); ++k) sum += counts_[k];
    return sum;
  }

  // Whole data bytes whose bits fit in Bits bits.
  std::size_t BytesWithin(std::size_t bits) const {
    const std::size_t cycles = bits / cycleBits_;
    std::size_t left = bits - cycles * cycleBits_;
    std::size_t count = cycles * counts_.size();
    for (std::size_t k = 0; left >= counts_[k]; ++k) {  // left < cycleBits_, so k stays inside
      left -= counts_[k];
      ++count;
    }
    return count;
  }

 private:
  std::span<const std::uint8_t> counts_;
  std::size_t cycleBits_ = 0;
};

void EncodeBits(Data data, Out payload, const SoundCoding& coding, bool lsbFirst) {
  const BitCounts bits(coding);
  std::size_t t = 0;  // position in the payload's bit stream
  for (std::size_t k = 0; k < data.size(); ++k) {
    const unsigned count = bits.Of(k);
    for (unsigned i = 0; i < count; ++i, ++t) {
      const std::size_t o = t / kBitsPerPayloadByte;
      if (o >= payload.size()) return;
      const unsigned bit = (data[k] >> (lsbFirst ? i : count - 1 - i)) & 1u;
      const unsigned q = t % kBitsPerPayloadByte;
      payload[o] = static_cast<std::uint8_t>(payload[o] | bit << (lsbFirst ? q : 3 - q));
    }
  }
}

// Bits 4..7 of the payload bytes are ignored.
void DecodeBits(Data payload, Out data, const SoundCoding& coding, bool lsbFirst) {
  const BitCounts bits(coding);
  std::size_t k = 0;
  unsigned q = 0;  // bits of data byte k filled so far
  for (std::uint8_t byte : payload) {
    for (unsigned i = 0; i < kBitsPerPayloadByte; ++i) {
      if (k >= data.size()) return;
      const unsigned count = bits.Of(k);
      const unsigned bit = (byte >> (lsbFirst ? i : 3 - i)) & 1u;
      data[k] = static_cast<std::uint8_t>(data[k] | bit << (lsbFirst ? q : count - 1 - q));
      if (++q == count) {
        q = 0;
        ++k;
      }
    }
  }
}

}  // namespace

// ceil(S / 4) for S data bits; 1 when there is none.
std::size_t BitStreamEncodedSize(std::size_t dataSize, const SoundCoding& coding) {
  const std::size_t sum = BitCounts(coding).SumOfFirst(dataSize);
  return sum == 0 ? 1 : (sum - 1) / kBitsPerPayloadByte + 1;
}

std::size_t BitStreamDecodedSize(std::size_t payloadSize, const SoundCoding& coding) {
  return BitCounts(coding).BytesWithin(kBitsPerPayloadByte * payloadSize);
}

void EncodeBitsLsbFirst(Data data, Out payload, const SoundCoding& coding) {
  EncodeBits(data, payload, coding, true);
}
void DecodeBitsLsbFirst(Data payload, Out data, const SoundCoding& coding) {
  DecodeBits(payload, data, coding, true);
}
void EncodeBitsMsbFirst(Data data, Out payload, const SoundCoding& coding) {
  EncodeBits(data, payload, coding, false);
}
void DecodeBitsMsbFirst(Data payload, Out data, const SoundCoding& coding) {
  DecodeBits(payload, data, coding, false);
}

}  // namespace data_formats
