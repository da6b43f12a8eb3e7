// The quadratic mixture: the four weights a click in the mixing circle gives, their text, and the
// byte-by-byte mix of four sounds.
#pragma once

#include <cstdint>
#include <span>
#include <string>

// Weights in hundredths of a percent: each grows from 0 to 5000 as the click nears its corner
// along its diagonal, 2500 each at the centre; together 10000 up to rounding.
struct MixWeights {
  std::int32_t Left = 2500;
  std::int32_t Top = 2500;
  std::int32_t Right = 2500;
  std::int32_t Bottom = 2500;
  bool operator==(const MixWeights&) const = default;
};
// For a click at X, Y in a circle Width pixels wide; an empty circle keeps the even mix.
MixWeights WeightsAt(int x, int y, int width);

// "25,00%" for 2500.
std::string FormatPercent(std::int32_t value);

// One mixed byte: each source's share rounded on its own (halves to even), the sum divided by 4
// and rounded again, kept within 0..255.
std::uint8_t MixByte(std::uint8_t right, std::uint8_t left, std::uint8_t top, std::uint8_t bottom,
                     const MixWeights& weights);

struct MixSources {
  std::span<const std::uint8_t> Right, Left, Top, Bottom;
};
// Mixes every byte of Target from the sources, which may be Target itself: byte i of each is read
// before byte i is written. Bytes from KeepBegin up to KeepEnd (the name field) are left as they
// are. False, with Target untouched, when a source is shorter than Target.
bool MixSounds(std::span<std::uint8_t> target, const MixSources& sources, const MixWeights& weights,
               std::size_t keepBegin = 0, std::size_t keepEnd = 0);
