// Formats 4 and 5: only the used bits of each sound byte (its bit count) travel, as one bit stream
// carried 4 bits per payload byte: least significant first in bits 0..3 (4), or most significant
// first in bits 3..0 (5). A partly filled last payload byte keeps zeros in its unused bits.
//
// The coders move whole bytes through a 64-bit accumulator: a data byte's used bits go in at once,
// whole nibbles come out, and the bit counts are walked in step with the data, never looked up by
// a division.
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

  std::span<const std::uint8_t> Counts() const { return counts_; }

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

// The bit count of each data byte in turn, repeating the sound's pattern.
class CountCycle {
 public:
  explicit CountCycle(std::span<const std::uint8_t> counts) : counts_(counts) {}
  unsigned Next() {
    const unsigned count = counts_[j_];
    if (++j_ == counts_.size()) j_ = 0;
    return count;
  }

 private:
  std::span<const std::uint8_t> counts_;
  std::size_t j_ = 0;
};

constexpr unsigned LowBits(unsigned count) {
  return (1u << count) - 1;
}

// Payload holds exactly BitStreamEncodedSize(Data.size()) bytes.
template <bool LsbFirst>
void EncodeBits(Data data, Out payload, const SoundCoding& coding) {
  CountCycle cycle(BitCounts(coding).Counts());
  std::uint64_t pending = 0;  // LSB first: the oldest bits lowest; MSB first: the newest lowest
  unsigned pendingBits = 0;
  std::uint8_t* out = payload.data();
  for (const std::uint8_t byte : data) {
    const unsigned count = cycle.Next();
    const std::uint64_t bits = byte & LowBits(count);
    if constexpr (LsbFirst) {
      pending |= bits << pendingBits;
    } else {
      pending = pending << count | bits;
    }
    pendingBits += count;
    while (pendingBits >= kBitsPerPayloadByte) {
      pendingBits -= kBitsPerPayloadByte;
      if constexpr (LsbFirst) {
        *out++ = static_cast<std::uint8_t>(pending & 15u);
        pending >>= kBitsPerPayloadByte;
      } else {
        *out++ = static_cast<std::uint8_t>(pending >> pendingBits & 15u);
      }
    }
  }
  std::uint8_t* const end = payload.data() + payload.size();
  if (pendingBits > 0 && out < end) {
    if constexpr (LsbFirst) {
      *out++ = static_cast<std::uint8_t>(pending & LowBits(pendingBits));
    } else {
      *out++ = static_cast<std::uint8_t>(pending << (kBitsPerPayloadByte - pendingBits) & 15u);
    }
  }
  while (out < end) *out++ = 0;  // the one byte of an empty stream
}

// Data holds exactly BitStreamDecodedSize(Payload.size()) bytes. Bits 4..7 of the payload bytes
// are ignored.
template <bool LsbFirst>
void DecodeBits(Data payload, Out data, const SoundCoding& coding) {
  CountCycle cycle(BitCounts(coding).Counts());
  std::uint64_t pending = 0;
  unsigned pendingBits = 0;
  std::uint8_t* out = data.data();
  std::uint8_t* const end = data.data() + data.size();
  unsigned count = out < end ? cycle.Next() : 0;
  for (const std::uint8_t byte : payload) {
    if (out == end) return;
    const std::uint64_t nibble = byte & 15u;
    if constexpr (LsbFirst) {
      pending |= nibble << pendingBits;
    } else {
      pending = pending << kBitsPerPayloadByte | nibble;
    }
    pendingBits += kBitsPerPayloadByte;
    while (pendingBits >= count && out < end) {
      pendingBits -= count;
      if constexpr (LsbFirst) {
        *out++ = static_cast<std::uint8_t>(pending & LowBits(count));
        pending >>= count;
      } else {
        *out++ = static_cast<std::uint8_t>(pending >> pendingBits & LowBits(count));
      }
      count = cycle.Next();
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
  EncodeBits<true>(data, payload, coding);
}
void DecodeBitsLsbFirst(Data payload, Out data, const SoundCoding& coding) {
  DecodeBits<true>(payload, data, coding);
}
void EncodeBitsMsbFirst(Data data, Out payload, const SoundCoding& coding) {
  EncodeBits<false>(data, payload, coding);
}
void DecodeBitsMsbFirst(Data payload, Out data, const SoundCoding& coding) {
  DecodeBits<false>(payload, data, coding);
}

}  // namespace data_formats
