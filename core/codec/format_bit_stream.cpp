// Formats 4 and 5: only the used bits of each sound byte (its bit count) travel, as one bit stream
// carried 4 bits per payload byte: least significant first in bits 0..3 (4), or most significant
// first in bits 3..0 (5). A partly filled last payload byte keeps zeros in its unused bits.
//
// The coders move whole bytes through a 64-bit accumulator: a data byte's used bits go in at once,
// eight nibbles come out (or go in) as one word, and the bit counts are walked in step with the
// data, never looked up by a division.
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>

#include "core/codec/formats.h"
#include "platform/classlib/base/exceptions.h"

namespace data_formats {
namespace {

static_assert(std::endian::native == std::endian::little, "runs of payload bytes are little-endian words");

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

// Eight nibbles, the first in bits 0..3 of Word, one per byte of the result, the first lowest;
// and back.
std::uint64_t SpreadNibbles(std::uint64_t word) {
  word = (word | word << 16) & 0x0000FFFF0000FFFF;
  word = (word | word << 8) & 0x00FF00FF00FF00FF;
  return (word | word << 4) & 0x0F0F0F0F0F0F0F0F;
}

std::uint64_t GatherNibbles(std::uint64_t bytes) {
  bytes &= 0x0F0F0F0F0F0F0F0F;
  bytes = (bytes | bytes >> 4) & 0x00FF00FF00FF00FF;
  bytes = (bytes | bytes >> 8) & 0x0000FFFF0000FFFF;
  return (bytes | bytes >> 16) & 0xFFFFFFFF;
}

// Bits taken in but not yet given out, up to 64 of them.
template <bool LsbFirst>
class Pending {
 public:
  unsigned Bits() const { return bits_; }

  void Put(std::uint64_t value, unsigned count) {
    if constexpr (LsbFirst) {
      pending_ |= value << bits_;
    } else {
      pending_ = pending_ << count | value;
    }
    bits_ += count;
  }

  // The oldest Count bits (Count <= Bits(), at most 32), in stream order.
  std::uint64_t Take(unsigned count) {
    bits_ -= count;
    const std::uint64_t mask = (std::uint64_t{1} << count) - 1;
    if constexpr (LsbFirst) {
      const std::uint64_t value = pending_ & mask;
      pending_ >>= count;
      return value;
    } else {
      return pending_ >> bits_ & mask;
    }
  }

  // Eight payload bytes from the oldest 32 bits, and the reverse.
  std::uint64_t TakeEightNibbles() {
    const std::uint64_t bytes = SpreadNibbles(Take(32));
    return LsbFirst ? bytes : NibblesInStreamOrder(bytes);
  }
  void PutEightNibbles(std::uint64_t bytes) {
    Put(GatherNibbles(LsbFirst ? bytes : NibblesInStreamOrder(bytes)), 32);
  }

  // Without a branch: writes eight payload bytes at Out from the oldest 32 bits and gives 8 when
  // 32 bits were pending (they are taken then), else 0 (the bytes are written over later).
  // Needs fewer than 64 bits pending.
  unsigned FlushEightNibblesInto(std::uint8_t* out) {
    const bool full = bits_ >= 32;
    const unsigned taken = full ? 32 : 0;
    std::uint64_t oldest = 0;
    if constexpr (LsbFirst) {
      oldest = pending_ & 0xFFFFFFFF;
      pending_ >>= taken;
    } else {
      oldest = pending_ >> (full ? bits_ - 32 : 0) & 0xFFFFFFFF;
    }
    bits_ -= taken;
    const std::uint64_t bytes = SpreadNibbles(oldest);
    const std::uint64_t word = LsbFirst ? bytes : NibblesInStreamOrder(bytes);
    std::memcpy(out, &word, 8);
    return full ? 8 : 0;
  }

  // Without a branch: takes in eight payload bytes when fewer than 32 bits are pending; gives how
  // many it took.
  unsigned FillEightNibblesFrom(const std::uint8_t* in) {
    const bool empty = bits_ < 32;
    std::uint64_t bytes = 0;
    std::memcpy(&bytes, in, 8);
    const std::uint64_t nibbles = GatherNibbles(LsbFirst ? bytes : NibblesInStreamOrder(bytes));
    if constexpr (LsbFirst) {
      pending_ |= (empty ? nibbles : 0) << bits_;
    } else {
      pending_ = empty ? pending_ << 32 | nibbles : pending_;
    }
    bits_ += empty ? 32 : 0;
    return empty ? 8 : 0;
  }

 private:
  // Most significant first, the stream's first nibble is the top one of 32 bits.
  static std::uint64_t NibblesInStreamOrder(std::uint64_t bytes) { return __builtin_bswap64(bytes); }

  std::uint64_t pending_ = 0;  // LSB first: the oldest bits lowest; MSB first: the newest lowest
  unsigned bits_ = 0;
};

// Payload holds exactly BitStreamEncodedSize(Data.size()) bytes. Whole runs of 8 payload bytes go
// out as one word; the last few nibble by nibble.
template <bool LsbFirst>
void EncodeBits(Data data, Out payload, const SoundCoding& coding) {
  CountCycle cycle(BitCounts(coding).Counts());
  Pending<LsbFirst> pending;
  std::uint8_t* out = payload.data();
  std::uint8_t* const end = payload.data() + payload.size();
  // Four data bytes (32 bits at most), then eight nibbles out if there are as many.
  std::size_t k = 0;
  for (; data.size() - k >= 4 && end - out >= 8; k += 4) {
    for (std::size_t i = 0; i < 4; ++i) {
      const unsigned count = cycle.Next();
      pending.Put(data[k + i] & LowBits(count), count);
    }
    out += pending.FlushEightNibblesInto(out);
  }
  for (const std::uint8_t byte : data.subspan(k)) {
    const unsigned count = cycle.Next();
    pending.Put(byte & LowBits(count), count);
    if (pending.Bits() >= 32 && end - out >= 8) {
      const std::uint64_t word = pending.TakeEightNibbles();
      std::memcpy(out, &word, 8);
      out += 8;
    }
  }
  while (pending.Bits() >= kBitsPerPayloadByte) *out++ = static_cast<std::uint8_t>(pending.Take(4));
  if (pending.Bits() > 0 && out < end) {
    const unsigned left = pending.Bits();
    *out++ = static_cast<std::uint8_t>(LsbFirst ? pending.Take(left) : pending.Take(left) << (4 - left));
  }
  while (out < end) *out++ = 0;  // the one byte of an empty stream
}

// Data holds exactly BitStreamDecodedSize(Payload.size()) bytes. Bits 4..7 of the payload bytes
// are ignored. Payload bytes come in eight at a time while there are eight.
template <bool LsbFirst>
void DecodeBits(Data payload, Out data, const SoundCoding& coding) {
  CountCycle cycle(BitCounts(coding).Counts());
  Pending<LsbFirst> pending;
  const std::uint8_t* in = payload.data();
  const std::uint8_t* const inEnd = payload.data() + payload.size();
  // At least 32 bits pending, then four data bytes (32 bits at most).
  std::size_t k = 0;
  for (; data.size() - k >= 4 && inEnd - in >= 8; k += 4) {
    in += pending.FillEightNibblesFrom(in);
    for (std::size_t i = 0; i < 4; ++i) data[k + i] = static_cast<std::uint8_t>(pending.Take(cycle.Next()));
  }
  for (std::uint8_t& byte : data.subspan(k)) {
    const unsigned count = cycle.Next();
    if (pending.Bits() < count) {
      if (inEnd - in >= 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, in, 8);
        pending.PutEightNibbles(word);
        in += 8;
      } else {
        while (pending.Bits() < count && in < inEnd) pending.Put(*in++ & 15u, 4);
        if (pending.Bits() < count) return;  // the size rule leaves no byte without its bits
      }
    }
    byte = static_cast<std::uint8_t>(pending.Take(count));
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
