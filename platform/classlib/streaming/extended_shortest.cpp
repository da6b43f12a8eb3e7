// Which n digits read back is decided against the value's rounding interval: the decimal rounding
// of the value to n digits reads back as the value exactly when it lies between the midpoints to
// the neighbouring extended values (on a midpoint itself when the mantissa is even, as reading
// rounds ties to even).
//
// The fast path scales the value by a power of ten from a table of 128-bit powers so that 21
// digits stand left of 52 fraction bits, and knows how far that product may be off. It decides
// every rounding and every interval test whose outcome that error cannot change, which is all of
// them but for values within about 2^-50 of a decision; those few go to the exact path, which
// does the same with big integers.
#include "platform/classlib/streaming/extended_shortest.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <optional>
#include <vector>

#include "platform/classlib/streaming/big_unsigned.h"

namespace {

constexpr int kBias = 16383;
constexpr int kMostDigits = 21;

// Value = M x 2^Q.
struct Binary {
  std::uint64_t m = 0;
  long q = 0;
  bool canonical = false;
  // The next value down lies half as far as the next one up: M = 2^63 above the smallest binade.
  bool halvedBelow = false;
};

Binary BinaryOf(int field, std::uint64_t mantissa) {
  const bool integerBit = (mantissa >> 63) != 0;
  Binary b;
  b.m = mantissa;
  b.q = static_cast<long>(std::max(field, 1)) - kBias - 63;
  b.canonical = field == 0 ? !integerBit : integerBit;
  b.halvedBelow = b.canonical && field > 1 && mantissa == std::uint64_t{1} << 63;
  return b;
}

// Floor(log10(value)), or one less: from the position of the top bit.
long EstimatePower(const Binary& b) {
  const long topBit = b.q + static_cast<long>(std::bit_width(b.m)) - 1;
  return static_cast<long>(std::floor(static_cast<double>(topBit) * 0.30102999566398119521));
}

// The first N digits, rounded up by one unit in the last place when Up; "99.." carries to "10..",
// one power of ten higher.
DecimalDigits Finish(std::string digits, bool up, long power) {
  if (up) {
    std::size_t i = digits.size();
    while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
    if (i == 0) {
      digits.insert(digits.begin(), '1');
      digits.pop_back();
      ++power;
    } else {
      ++digits[i - 1];
    }
  }
  return {std::move(digits), power};
}

// ---- The fast path ----

using U128 = unsigned __int128;

constexpr int kFractionBits = 52;
constexpr int kGroupDigits = 32;  // the table holds every 32nd power; the rest multiply in exactly
constexpr int kLowGroup = -155;   // 10^-4960, below what the smallest denormal needs
constexpr int kHighGroup = 156;   // 10^4992, above what the smallest denormal needs
constexpr std::size_t kReciprocalBits = 16640;  // 2^this / 10^4960 still has 160 bits
constexpr unsigned kPowerError = 6;             // an inexact power may fall this many units short

constexpr std::array<U128, kGroupDigits> kSmallPowers = [] {
  std::array<U128, kGroupDigits> powers{};
  U128 power = 1;
  for (U128& p : powers) {
    p = power;
    power *= 10;
  }
  return powers;
}();

constexpr U128 Mask(int bits) {
  return bits >= 128 ? ~U128{0} : (U128{1} << bits) - 1;
}

int BitWidth(U128 x) {
  const auto high = static_cast<std::uint64_t>(x >> 64);
  return high != 0 ? 64 + std::bit_width(high) : std::bit_width(static_cast<std::uint64_t>(x));
}

// 10^k = F x 2^E with F in [2^127, 2^128): exactly when Exact, otherwise within kPowerError units
// above F.
struct Power {
  U128 f = 0;
  long e = 0;
  bool exact = false;
};

// The top 128 bits of Big x 2^Scale.
Power TopBitsOf(const BigUnsigned& big, long scale) {
  const auto length = static_cast<long>(big.BitLength());
  if (length <= 128) {
    const U128 value = static_cast<U128>(big.Bits64(64)) << 64 | big.Bits64(0);
    return {value << (128 - length), scale + length - 128, true};
  }
  const auto from = static_cast<std::size_t>(length - 128);
  const U128 f = static_cast<U128>(big.Bits64(from + 64)) << 64 | big.Bits64(from);
  return {f, scale + length - 128, !big.AnyBitBelow(from)};
}

// 10^(32 a) for a in kLowGroup..kHighGroup, computed once: upward by exact products, downward as
// floor(2^kReciprocalBits / 10^(32 a)) by exact small divisions.
const std::vector<Power>& GroupPowers() {
  static const std::vector<Power> powers = [] {
    std::vector<Power> table(kHighGroup - kLowGroup + 1);
    BigUnsigned up(1);
    for (int a = 0; a <= kHighGroup; ++a) {
      table[static_cast<std::size_t>(a - kLowGroup)] = TopBitsOf(up, 0);
      for (int i = 0; i < 4; ++i) up.MultiplyAdd(100000000u, 0);
    }
    BigUnsigned down(1);
    down.ShiftLeft(kReciprocalBits);
    for (int a = -1; a >= kLowGroup; --a) {
      for (int i = 0; i < 4; ++i) down.DivideSmall(100000000u);
      Power power = TopBitsOf(down, -static_cast<long>(kReciprocalBits));
      power.exact = false;  // the floor dropped a fraction
      table[static_cast<std::size_t>(a - kLowGroup)] = power;
    }
    return table;
  }();
  return powers;
}

// X x Y as High x 2^128 + Low.
void Multiply(U128 x, U128 y, U128& high, U128& low) {
  const auto x0 = static_cast<std::uint64_t>(x), x1 = static_cast<std::uint64_t>(x >> 64);
  const auto y0 = static_cast<std::uint64_t>(y), y1 = static_cast<std::uint64_t>(y >> 64);
  const U128 p00 = static_cast<U128>(x0) * y0, p01 = static_cast<U128>(x0) * y1;
  const U128 p10 = static_cast<U128>(x1) * y0, p11 = static_cast<U128>(x1) * y1;
  const U128 middle = (p00 >> 64) + static_cast<std::uint64_t>(p01) + static_cast<std::uint64_t>(p10);
  low = middle << 64 | static_cast<std::uint64_t>(p00);
  high = p11 + (p01 >> 64) + (p10 >> 64) + (middle >> 64);
}

std::optional<Power> PowerOf10(long k) {
  const long a = k >= 0 ? k / kGroupDigits : -((-k + kGroupDigits - 1) / kGroupDigits);
  if (a < kLowGroup || a > kHighGroup) return std::nullopt;
  const Power& group = GroupPowers()[static_cast<std::size_t>(a - kLowGroup)];
  U128 high = 0, low = 0;
  Multiply(group.f, kSmallPowers[static_cast<std::size_t>(k - a * kGroupDigits)], high, low);
  const int shift = BitWidth(high);  // the product has 128 + Shift bits: F >= 2^127
  const U128 f = shift == 0 ? low : high << (128 - shift) | low >> shift;
  return Power{f, group.e + shift, group.exact && (low & Mask(shift)) == 0};
}

// An exact quantity known to lie in [Low, High].
struct Bounds {
  U128 low = 0;
  U128 high = 0;
};

// F x 2^-Shift for a power F.
Bounds Scaled(const Power& p, int shift) {
  if (shift >= 128) return {0, 1};
  const U128 low = p.f >> shift;
  if (p.exact) return {low, (p.f & Mask(shift)) == 0 ? low : low + 1};
  return {low, low + (shift < 32 ? kPowerError >> shift : 0u) + 2};
}

// Whether an error within Error lies within the half gap Gap: nothing when the bounds leave it open.
std::optional<bool> Within(Bounds error, Bounds gap, const Binary& b) {
  if (error.high < gap.low) return true;
  if (error.low > gap.high) return false;
  if (error.low == error.high && gap.low == gap.high && error.low == gap.low) return b.m % 2 == 0;
  return std::nullopt;
}

// Value x 10^(20 - Power) x 2^52 = W, exactly when Delta is 0, else within [W, W + Delta].
std::optional<DecimalDigits> DigitsOf(const Binary& b, U128 w, U128 delta, Bounds above, Bounds below,
                                      long power) {
  const U128 whole = w >> kFractionBits;
  const U128 fraction = w & Mask(kFractionBits);
  constexpr std::uint64_t kTenDigits = 10000000000u;
  auto upper = static_cast<std::uint64_t>(whole / kTenDigits);
  auto lower = static_cast<std::uint64_t>(whole % kTenDigits);
  char all[kMostDigits];
  for (int i = kMostDigits - 1; i >= 11; --i, lower /= 10) all[i] = static_cast<char>('0' + lower % 10);
  for (int i = 10; i >= 0; --i, upper /= 10) all[i] = static_cast<char>('0' + upper % 10);

  U128 prefix = 0;
  for (int n = 1; n <= kMostDigits; ++n) {
    const unsigned digit = static_cast<unsigned>(all[n - 1] - '0');
    prefix = prefix * 10 + digit;
    const U128 unitPower = kSmallPowers[static_cast<std::size_t>(kMostDigits - n)];
    const U128 unit = unitPower << kFractionBits;
    const U128 rest = (whole - prefix * unitPower) << kFractionBits | fraction;
    if (rest + delta >= unit) return std::nullopt;
    const U128 half = unit >> 1;
    bool up = false;
    if (delta == 0)
      up = rest > half || (rest == half && digit % 2 == 1);
    else if (rest > half)
      up = true;
    else if (rest + delta >= half)
      return std::nullopt;
    bool done = n == kMostDigits;
    if (!done && b.canonical) {
      const std::optional<bool> inside =
          up ? Within({unit - rest - delta, unit - rest}, above, b) : Within({rest, rest + delta}, below, b);
      if (!inside) return std::nullopt;
      done = *inside;
    }
    if (done) return Finish(std::string(all, static_cast<std::size_t>(n)), up, power);
  }
  return std::nullopt;
}

std::optional<DecimalDigits> FastShortestDigits(const Binary& b) {
  const U128 lowest = kSmallPowers[kMostDigits - 1] << kFractionBits;
  const U128 highest = kSmallPowers[kMostDigits - 1] * 10 << kFractionBits;
  long power = EstimatePower(b);
  for (int attempt = 0; attempt < 2; ++attempt) {
    const std::optional<Power> p = PowerOf10(kMostDigits - 1 - power);
    if (!p) return std::nullopt;
    const long shift = -(p->e + b.q + kFractionBits);
    if (shift < 1 || shift > 190) return std::nullopt;
    const int s = static_cast<int>(shift);
    // M x F = Top x 2^64 + Low.
    const U128 lowProduct = static_cast<U128>(static_cast<std::uint64_t>(p->f)) * b.m;
    const U128 top = static_cast<U128>(static_cast<std::uint64_t>(p->f >> 64)) * b.m + (lowProduct >> 64);
    const auto low = static_cast<std::uint64_t>(lowProduct);
    U128 w = 0;
    bool dropped = false;
    if (s < 64) {
      if ((top >> (64 + s)) != 0) return std::nullopt;
      w = top << (64 - s) | low >> s;
      dropped = (low & ((std::uint64_t{1} << s) - 1)) != 0;
    } else {
      w = top >> (s - 64);
      dropped = low != 0 || (top & Mask(s - 64)) != 0;
    }
    const U128 spread = s >= 128 ? 0 : (static_cast<U128>(b.m) * kPowerError) >> s;
    const U128 delta = p->exact ? (dropped ? 1 : 0) : spread + 2;
    if (w >= highest) {  // the estimate was one too low
      ++power;
      continue;
    }
    if (w < lowest || w + delta >= highest) return std::nullopt;
    return DigitsOf(b, w, delta, Scaled(*p, s + 1), Scaled(*p, b.halvedBelow ? s + 2 : s + 1), power);
  }
  return std::nullopt;
}

}  // namespace

DecimalDigits ShortestDigitsExactly(int field, std::uint64_t mantissa) {
  const Binary b = BinaryOf(field, mantissa);
  // Value = 4M x 2^(Q-2), and the half gaps to its neighbours 2 (or 1 below) x 2^(Q-2); all three
  // over one denominator Scale, so that Value / Scale lies in [1, 10).
  BigUnsigned value(b.m), above(2), below(b.halvedBelow ? 1 : 2), scale(1);
  value.ShiftLeft(2);
  const long twos = b.q - 2;
  long power = EstimatePower(b);
  for (BigUnsigned* x : {&value, &above, &below}) {
    if (twos > 0) x->ShiftLeft(static_cast<std::size_t>(twos));
    if (power < 0) x->MultiplyByPowerOf10(-power);
  }
  if (twos < 0) scale.ShiftLeft(static_cast<std::size_t>(-twos));
  if (power > 0) scale.MultiplyByPowerOf10(power);
  BigUnsigned tenScales = scale;
  tenScales.MultiplyAdd(10, 0);
  while (Compare(value, tenScales) >= 0) {
    scale = tenScales;
    tenScales.MultiplyAdd(10, 0);
    ++power;
  }
  for (; Compare(value, scale) < 0; --power)
    for (BigUnsigned* x : {&value, &above, &below}) x->MultiplyAdd(10, 0);

  std::string digits;
  for (int n = 1;; ++n) {
    unsigned digit = 0;
    for (; Compare(value, scale) >= 0; ++digit) value.Subtract(scale);
    digits += static_cast<char>('0' + digit);
    BigUnsigned twice = value;
    twice.ShiftLeft(1);
    const int half = Compare(twice, scale);
    const bool up = half > 0 || (half == 0 && digit % 2 == 1);
    bool done = n == kMostDigits;
    if (!done && b.canonical) {
      int side = 0;
      if (up) {
        BigUnsigned distance = scale;
        distance.Subtract(value);
        side = Compare(distance, above);
      } else {
        side = Compare(value, below);
      }
      done = side < 0 || (side == 0 && b.m % 2 == 0);
    }
    if (done) return Finish(std::move(digits), up, power);
    for (BigUnsigned* x : {&value, &above, &below}) x->MultiplyAdd(10, 0);
  }
}

DecimalDigits ShortestDigits(int field, std::uint64_t mantissa) {
  if (std::optional<DecimalDigits> fast = FastShortestDigits(BinaryOf(field, mantissa))) return *fast;
  return ShortestDigitsExactly(field, mantissa);
}
