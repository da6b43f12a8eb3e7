// Run-time helpers the program uses: the seedable random generator and banker's rounding.
#pragma once

#include <cstdint>
#include <functional>

// Random(Range): 0 <= result < Range (0 when Range <= 0), from the current random source.
std::int32_t Random(std::int32_t range);
// A real in [0, 1).
double Random();
// Seeds the built-in generator from the clock.
void Randomize();
std::uint32_t RandSeed();
void SetRandSeed(std::uint32_t seed);

// A source of 32 random bits; tests install a fixed sequence. An empty source restores the
// built-in generator, which RandSeed seeds.
using RandomSource = std::function<std::uint32_t()>;
void SetRandomSource(RandomSource source);

// Rounds to the nearest integer, halves to the even one (2.5 -> 2, 3.5 -> 4).
// Raises ERangeError for NaN or a value outside 32 bits.
std::int32_t Round(double value);
