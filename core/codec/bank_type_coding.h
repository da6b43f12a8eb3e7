// The codec's view of a bank type, and the sizes of the codec that a bank type fixes.
#pragma once

#include <cstdint>
#include <vector>

#include "core/codec/sound_coding.h"

class TSET;

// Holds the bit counts of the bank type's sound bytes for formats 4 and 5; a sound byte without a
// parameter definition gets bit count 0, which those formats refuse.
class BankTypeCoding {
 public:
  explicit BankTypeCoding(const TSET& bankType);
  BankTypeCoding(const BankTypeCoding&) = delete;
  BankTypeCoding& operator=(const BankTypeCoding&) = delete;

  const SoundCoding& Coding() const { return coding_; }

 private:
  std::vector<std::uint8_t> bitCounts_;
  SoundCoding coding_;
};

// The sound bytes that one message of split group J (1..4) carries: the decoded size of the
// group's payload size; for J outside 1..4, or a negative stored group size, the decoded size of 0.
std::int32_t GetGroupDataSize(int j, const TSET& bankType);
