#include "platform/classlib/streaming/extended_decimal.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <vector>

#include "platform/classlib/streaming/big_unsigned.h"
#include "platform/classlib/streaming/extended_shortest.h"

namespace {

constexpr int kBias = 16383;
constexpr int kMaxExponentField = 0x7FFF;
constexpr std::size_t kMaxDigits = 4000;
// Beyond these decimal magnitudes a value is surely out of range or surely rounds to zero.
constexpr long kMaxDecimalMagnitude = 4934;
constexpr long kMinDecimalMagnitude = -4952;
// Value = mantissa * 2^(field - kBias - 63), with field 1 for denormals.
constexpr int kDenormalShift = kBias - 1 + 63;

// A non-negative exact fraction.
struct Ratio {
  BigUnsigned numerator;
  BigUnsigned denominator{1};
};

// Floor(numerator / denominator) for a quotient below 2^Bits, leaving the remainder in numerator.
std::uint64_t DivideSmallQuotient(Ratio& ratio, int bits) {
  BigUnsigned divisor = ratio.denominator;
  divisor.ShiftLeft(static_cast<std::size_t>(bits - 1));
  std::uint64_t quotient = 0;
  for (int bit = bits - 1; bit >= 0; --bit) {
    if (Compare(ratio.numerator, divisor) >= 0) {
      ratio.numerator.Subtract(divisor);
      quotient |= std::uint64_t{1} << bit;
    }
    divisor.ShiftRightOne();
  }
  return quotient;
}

// Compares the remainder left in ratio.numerator with half the denominator.
int CompareWithHalf(const Ratio& ratio) {
  BigUnsigned twice = ratio.numerator;
  twice.ShiftLeft(1);
  return Compare(twice, ratio.denominator);
}

bool RoundsUp(const Ratio& remainder, std::uint64_t quotient) {
  int half = CompareWithHalf(remainder);
  return half > 0 || (half == 0 && (quotient & 1) != 0);
}

// Scaled by 2^Shift (negative: divided), Value's quotient rounded to nearest even.
std::uint64_t ScaledMantissa(const Ratio& value, long shift, bool& carried) {
  Ratio scaled = value;
  if (shift >= 0)
    scaled.numerator.ShiftLeft(static_cast<std::size_t>(shift));
  else
    scaled.denominator.ShiftLeft(static_cast<std::size_t>(-shift));
  std::uint64_t mantissa = DivideSmallQuotient(scaled, 64);
  carried = false;
  if (RoundsUp(scaled, mantissa)) {
    ++mantissa;
    if (mantissa == 0) {  // 2^64: one more binary digit
      mantissa = std::uint64_t{1} << 63;
      carried = true;
    }
  }
  return mantissa;
}

ExtendedBytes Encode(bool negative, int field, std::uint64_t mantissa) {
  ExtendedBytes bytes{};
  for (int i = 0; i < 8; ++i)
    bytes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(mantissa >> (8 * i));
  bytes[8] = static_cast<std::uint8_t>(field);
  bytes[9] = static_cast<std::uint8_t>((field >> 8) | (negative ? 0x80 : 0));
  return bytes;
}

// The nearest extended value to a positive exact Ratio.
std::optional<ExtendedBytes> NearestExtended(bool negative, const Ratio& value) {
  long bitsAbove =
      static_cast<long>(value.numerator.BitLength()) - static_cast<long>(value.denominator.BitLength());
  // Value * 2^shift lies in [2^63, 2^65); step down once when it reaches 2^64.
  long shift = 64 - bitsAbove;
  {
    Ratio probe = value;
    if (shift >= 0)
      probe.numerator.ShiftLeft(static_cast<std::size_t>(shift));
    else
      probe.denominator.ShiftLeft(static_cast<std::size_t>(-shift));
    probe.denominator.ShiftLeft(64);
    if (Compare(probe.numerator, probe.denominator) >= 0) --shift;
  }
  long field = 63 - shift + kBias;
  bool carried = false;
  if (field <= 0) {
    std::uint64_t mantissa = ScaledMantissa(value, kDenormalShift, carried);
    bool normal = (mantissa >> 63) != 0;  // rounded up into the smallest normal
    return Encode(negative, normal ? 1 : 0, mantissa);
  }
  std::uint64_t mantissa = ScaledMantissa(value, shift, carried);
  if (carried) ++field;
  if (field >= kMaxExponentField) return std::nullopt;
  return Encode(negative, static_cast<int>(field), mantissa);
}

struct DecimalText {
  bool negative = false;
  std::string digits;  // significant digits, no leading zeros
  long exponent = 0;   // value = digits * 10^exponent
};

bool IsDigit(char c) {
  return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

std::optional<long> ExponentPart(std::string_view text) {
  bool negative = false;
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return std::nullopt;
  long value = 0;
  for (char c : text) {
    if (!IsDigit(c)) return std::nullopt;
    value = std::min(value * 10 + (c - '0'), 1000000L);  // saturates far beyond any range
  }
  return negative ? -value : value;
}

std::optional<DecimalText> SplitDecimal(std::string_view text) {
  DecimalText decimal;
  if (!text.empty() && text[0] == '-') {
    decimal.negative = true;
    text.remove_prefix(1);
  }
  std::size_t i = 0, mantissaDigits = 0;
  bool seenDot = false;
  for (; i < text.size(); ++i) {
    char c = text[i];
    if (c == '.' && !seenDot) {
      seenDot = true;
    } else if (IsDigit(c)) {
      ++mantissaDigits;
      if (seenDot) --decimal.exponent;
      if (c != '0' || !decimal.digits.empty()) decimal.digits += c;
      if (decimal.digits.size() > kMaxDigits) return std::nullopt;
    } else {
      break;
    }
  }
  if (mantissaDigits == 0) return std::nullopt;
  if (i < text.size()) {
    if (text[i] != 'e' && text[i] != 'E') return std::nullopt;
    std::optional<long> exponent = ExponentPart(text.substr(i + 1));
    if (!exponent) return std::nullopt;
    decimal.exponent += *exponent;
  }
  return decimal;
}

Ratio RatioOf(const DecimalText& decimal) {
  Ratio ratio;
  for (char digit : decimal.digits) ratio.numerator.MultiplyAdd(10, static_cast<std::uint32_t>(digit - '0'));
  if (decimal.exponent >= 0)
    ratio.numerator.MultiplyByPowerOf10(decimal.exponent);
  else
    ratio.denominator.MultiplyByPowerOf10(-decimal.exponent);
  return ratio;
}

// Digits d1 d2 ... meaning d1.d2... * 10^Power, as plain or scientific text with a dot.
std::string FormatDecimal(bool negative, std::string digits, long power) {
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  std::string text = negative ? "-" : "";
  if (power >= -5 && power < 21) {
    if (power < 0) return text + "0." + std::string(static_cast<std::size_t>(-power - 1), '0') + digits;
    std::size_t whole = static_cast<std::size_t>(power) + 1;
    if (digits.size() <= whole) return text + digits + std::string(whole - digits.size(), '0') + ".0";
    return text + digits.substr(0, whole) + "." + digits.substr(whole);
  }
  std::string fraction = digits.size() > 1 ? digits.substr(1) : "0";
  return text + digits.substr(0, 1) + "." + fraction + "E" + (power < 0 ? "-" : "+") +
         std::to_string(power < 0 ? -power : power);
}

}  // namespace

std::optional<ExtendedBytes> DecimalToExtended(std::string_view text) {
  std::optional<DecimalText> decimal = SplitDecimal(text);
  if (!decimal) return std::nullopt;
  if (decimal->digits.empty()) return Encode(decimal->negative, 0, 0);
  long magnitude = decimal->exponent + static_cast<long>(decimal->digits.size());
  if (magnitude > kMaxDecimalMagnitude) return std::nullopt;
  if (magnitude < kMinDecimalMagnitude) return Encode(decimal->negative, 0, 0);
  return NearestExtended(decimal->negative, RatioOf(*decimal));
}

std::optional<std::string> ExtendedToDecimal(const ExtendedBytes& value) {
  bool negative = (value[9] & 0x80) != 0;
  int field = ((value[9] & 0x7F) << 8) | value[8];
  std::uint64_t mantissa = 0;
  for (int i = 7; i >= 0; --i) mantissa = (mantissa << 8) | value[static_cast<std::size_t>(i)];
  if (field == kMaxExponentField) return std::nullopt;
  if (mantissa == 0) return std::string(negative ? "-0.0" : "0.0");
  const DecimalDigits shortest = ShortestDigits(field, mantissa);
  return FormatDecimal(negative, shortest.Digits, shortest.Power);
}
