// The one place that maps a data format number to its coding functions and size rules.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "core/codec/sound_coding.h"

struct DataFormatRules {
  std::size_t (*EncodedSize)(std::size_t dataSize, const SoundCoding& coding);
  std::size_t (*DecodedSize)(std::size_t payloadSize, const SoundCoding& coding);
  // Both write every byte of their output span, which the caller sized by the size rule above.
  void (*Encode)(std::span<const std::uint8_t> data, std::span<std::uint8_t> payload,
                 const SoundCoding& coding);
  void (*Decode)(std::span<const std::uint8_t> payload, std::span<std::uint8_t> data,
                 const SoundCoding& coding);
};

// Raises ERangeError naming the format when it is outside 1..14.
const DataFormatRules& RulesOf(std::uint8_t dataFormat);
