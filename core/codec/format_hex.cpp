// Formats 2 and 3: each byte as two ASCII hexadecimal characters, high digit first (2) or low
// digit first (3). Upper-case digits are written; both cases are read.
#include <cstdio>
#include <string>

#include "core/codec/formats.h"
#include "core/common/hex_digits.h"
#include "platform/classlib/base/exceptions.h"

namespace data_formats {
namespace {

[[noreturn]] void ThrowNotHex(std::size_t position, std::uint8_t first, std::uint8_t second) {
  char text[128];
  std::snprintf(text, sizeof text, "Payload bytes %zu and %zu (%02X %02X) are not a hexadecimal number",
                position, position + 1, first, second);
  throw EConvertError(text);
}

// Digits and values by arithmetic rather than by table, so that the loops below run on whole
// vectors of bytes.
constexpr std::uint8_t DigitOf(std::uint8_t value) {  // value 0..15
  return static_cast<std::uint8_t>(value + '0' + (value > 9 ? 'A' - '0' - 10 : 0));
}

// The value of a digit of either case; Bad gets bit 0 set for any other character.
constexpr std::uint8_t ValueOf(std::uint8_t c, std::uint8_t& bad) {
  const auto decimal = static_cast<std::uint8_t>(c - '0');
  const auto letter = static_cast<std::uint8_t>((c | 0x20) - 'a');
  bad = static_cast<std::uint8_t>(bad | (decimal > 9 && letter > 5));
  return static_cast<std::uint8_t>(decimal <= 9 ? decimal : letter + 10);
}
static_assert(DigitOf(9) == UpperHexDigit(9) && DigitOf(10) == UpperHexDigit(10) &&
              DigitOf(15) == UpperHexDigit(15));

template <bool HighFirst>
void EncodeHex(Data data, Out payload) {
  const std::size_t n = std::min(data.size(), payload.size() / 2);
  const std::uint8_t* in = data.data();
  std::uint8_t* out = payload.data();
  for (std::size_t k = 0; k < n; ++k) {
    const std::uint8_t high = DigitOf(static_cast<std::uint8_t>(in[k] >> 4));
    const std::uint8_t low = DigitOf(static_cast<std::uint8_t>(in[k] & 15));
    out[2 * k] = HighFirst ? high : low;
    out[2 * k + 1] = HighFirst ? low : high;
  }
}

template <bool HighFirst>
void DecodeHex(Data payload, Out data) {
  const std::size_t n = std::min(data.size(), payload.size() / 2);
  const std::uint8_t* in = payload.data();
  std::uint8_t* out = data.data();
  std::uint8_t bad = 0;
  for (std::size_t k = 0; k < n; ++k) {
    const std::uint8_t first = ValueOf(in[2 * k], bad);
    const std::uint8_t second = ValueOf(in[2 * k + 1], bad);
    out[k] = static_cast<std::uint8_t>(HighFirst ? first << 4 | second : second << 4 | first);
  }
  if (bad == 0) return;
  for (std::size_t k = 0; k < n; ++k) {
    std::uint8_t pairBad = 0;
    ValueOf(in[2 * k], pairBad);
    ValueOf(in[2 * k + 1], pairBad);
    if (pairBad) ThrowNotHex(2 * k, in[2 * k], in[2 * k + 1]);
  }
}

}  // namespace

void EncodeHexHighFirst(Data data, Out payload, const SoundCoding&) {
  EncodeHex<true>(data, payload);
}
void DecodeHexHighFirst(Data payload, Out data, const SoundCoding&) {
  DecodeHex<true>(payload, data);
}
void EncodeHexLowFirst(Data data, Out payload, const SoundCoding&) {
  EncodeHex<false>(data, payload);
}
void DecodeHexLowFirst(Data payload, Out data, const SoundCoding&) {
  DecodeHex<false>(payload, data);
}

}  // namespace data_formats
