// Just enough unsigned arbitrary precision for the exact conversions between decimal text and
// extended reals.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

// Little-endian 32-bit limbs, no leading zero limb.
class BigUnsigned {
 public:
  explicit BigUnsigned(std::uint64_t value = 0) {
    while (value != 0) {
      limbs_.push_back(static_cast<std::uint32_t>(value));
      value >>= 32;
    }
  }

  bool IsZero() const { return limbs_.empty(); }

  std::size_t BitLength() const {
    if (limbs_.empty()) return 0;
    std::size_t bits = 32 * (limbs_.size() - 1);
    for (std::uint32_t top = limbs_.back(); top != 0; top >>= 1) ++bits;
    return bits;
  }

  std::uint64_t Low64() const {
    std::uint64_t low = limbs_.empty() ? 0 : limbs_[0];
    if (limbs_.size() > 1) low |= static_cast<std::uint64_t>(limbs_[1]) << 32;
    return low;
  }

  void MultiplyAdd(std::uint32_t factor, std::uint32_t addend) {
    std::uint64_t carry = addend;
    for (std::uint32_t& limb : limbs_) {
      std::uint64_t product = static_cast<std::uint64_t>(limb) * factor + carry;
      limb = static_cast<std::uint32_t>(product);
      carry = product >> 32;
    }
    if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
    Trim();
  }

  void MultiplyByPowerOf10(long exponent) {
    for (; exponent >= 9; exponent -= 9) MultiplyAdd(1000000000u, 0);
    for (; exponent > 0; --exponent) MultiplyAdd(10, 0);
  }

  void ShiftLeft(std::size_t bits) {
    if (IsZero() || bits == 0) return;
    std::size_t limbShift = bits / 32, bitShift = bits % 32;
    std::vector<std::uint32_t> shifted(limbs_.size() + limbShift + 1, 0);
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
      std::uint64_t wide = static_cast<std::uint64_t>(limbs_[i]) << bitShift;
      shifted[i + limbShift] |= static_cast<std::uint32_t>(wide);
      shifted[i + limbShift + 1] |= static_cast<std::uint32_t>(wide >> 32);
    }
    limbs_ = std::move(shifted);
    Trim();
  }

  // Divides by Divisor (not 0), returning the remainder.
  std::uint32_t DivideSmall(std::uint32_t divisor) {
    std::uint64_t remainder = 0;
    for (std::size_t i = limbs_.size(); i-- > 0;) {
      const std::uint64_t current = remainder << 32 | limbs_[i];
      limbs_[i] = static_cast<std::uint32_t>(current / divisor);
      remainder = current % divisor;
    }
    Trim();
    return static_cast<std::uint32_t>(remainder);
  }

  // Bit From and the 63 above it (zeros beyond the top).
  std::uint64_t Bits64(std::size_t from) const {
    const std::size_t first = from / 32;
    unsigned __int128 window = 0;
    for (std::size_t i = 0; i < 3 && first + i < limbs_.size(); ++i)
      window |= static_cast<unsigned __int128>(limbs_[first + i]) << (32 * i);
    return static_cast<std::uint64_t>(window >> (from % 32));
  }

  // True when any bit below Bit is set.
  bool AnyBitBelow(std::size_t bit) const {
    for (std::size_t i = 0; i < limbs_.size() && 32 * i < bit; ++i) {
      const std::size_t left = bit - 32 * i;
      const std::uint32_t mask = left >= 32 ? 0xFFFFFFFFu : (1u << left) - 1;
      if (limbs_[i] & mask) return true;
    }
    return false;
  }

  void ShiftRightOne() {
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
      limbs_[i] >>= 1;
      if (i + 1 < limbs_.size()) limbs_[i] |= limbs_[i + 1] << 31;
    }
    Trim();
  }

  // Requires *this >= other.
  void Subtract(const BigUnsigned& other) {
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
      std::int64_t difference = static_cast<std::int64_t>(limbs_[i]) - borrow -
                                (i < other.limbs_.size() ? static_cast<std::int64_t>(other.limbs_[i]) : 0);
      borrow = difference < 0 ? 1 : 0;
      limbs_[i] = static_cast<std::uint32_t>(difference + (borrow << 32));
    }
    Trim();
  }

  friend int Compare(const BigUnsigned& a, const BigUnsigned& b) {
    if (a.limbs_.size() != b.limbs_.size()) return a.limbs_.size() < b.limbs_.size() ? -1 : 1;
    for (std::size_t i = a.limbs_.size(); i-- > 0;)
      if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
    return 0;
  }

 private:
  void Trim() {
    while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
  }

  std::vector<std::uint32_t> limbs_;
};
