/*
 * Supplies random numbers and rounding. Both Random overloads draw 32 bits from one shared state,
 * which asks an installed source first and otherwise advances the seed.
 */
#include "platform/classlib/base/runtime.h"

#include <chrono>
#include <cmath>
#include <string>

#include "platform/classlib/base/exceptions.h"

namespace {

struct RandomState {
  std::uint32_t seed = 0;
  RandomSource source;
};

RandomState& State() {
  static RandomState state;
  return state;
}

// A linear congruential step: cheap, and the same seed gives the same sequence.
std::uint32_t NextBits() {
  RandomState& s = State();
  if (s.source) return s.source();
  // Unsigned arithmetic wraps at 32 bits, which the step relies on. Seed 0 gives 1.
  s.seed = s.seed * 0x08088405u + 1u;
  return s.seed;
}

}  // namespace

std::int32_t Random(std::int32_t range) {
  if (range <= 0) return 0;
  // The upper half of the 64-bit product is bits * range / 2^32, hence below range: bits
  // 0x80000000 with range 10 give 5.
  std::uint64_t scaled = std::uint64_t{NextBits()} * static_cast<std::uint64_t>(range);
  return static_cast<std::int32_t>(scaled >> 32);
}

double Random() {
  return NextBits() / 4294967296.0;
}

void Randomize() {
  auto now = std::chrono::system_clock::now().time_since_epoch();
  SetRandSeed(static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count()));
}

std::uint32_t RandSeed() {
  return State().seed;
}

void SetRandSeed(std::uint32_t seed) {
  State().seed = seed;
}

void SetRandomSource(RandomSource source) {
  State().source = std::move(source);
}

std::int32_t Round(double value) {
  double rounded = std::nearbyint(value);  // the default rounding mode sends halves to even
  // Phrased as a negated "in range" test so that NaN, for which both comparisons are false, raises
  // as well.
  if (!(rounded >= -2147483648.0 && rounded <= 2147483647.0))
    throw ERangeError("Value out of range for Round: " + std::to_string(value));
  return static_cast<std::int32_t>(rounded);
}
