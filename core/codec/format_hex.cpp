// Formats 2 and 3: each byte as two ASCII hexadecimal characters, high digit first (2) or low
// digit first (3). Upper-case digits are written; both cases are read.
#include <array>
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

// The digit's value, or 0x80 for a character that is no digit: one look-up per character, and a
// single test per block tells whether any character was bad.
constexpr std::uint8_t kNoDigit = 0x80;
constexpr std::array<std::uint8_t, 256> kDigitValues = [] {
  std::array<std::uint8_t, 256> values{};
  for (unsigned c = 0; c < 256; ++c) {
    const int value = HexDigitValue(static_cast<char>(c));
    values[c] = value < 0 ? kNoDigit : static_cast<std::uint8_t>(value);
  }
  return values;
}();

template <bool HighFirst>
void EncodeHex(Data data, Out payload) {
  const std::size_t n = std::min(data.size(), payload.size() / 2);
  const std::uint8_t* in = data.data();
  std::uint8_t* out = payload.data();
  for (std::size_t k = 0; k < n; ++k) {
    const auto high = static_cast<std::uint8_t>(UpperHexDigit(in[k] >> 4));
    const auto low = static_cast<std::uint8_t>(UpperHexDigit(in[k]));
    out[2 * k] = HighFirst ? high : low;
    out[2 * k + 1] = HighFirst ? low : high;
  }
}

template <bool HighFirst>
void DecodeHex(Data payload, Out data) {
  const std::size_t n = std::min(data.size(), payload.size() / 2);
  const std::uint8_t* in = payload.data();
  std::uint8_t* out = data.data();
  unsigned bad = 0;
  for (std::size_t k = 0; k < n; ++k) {
    const std::uint8_t first = kDigitValues[in[2 * k]];
    const std::uint8_t second = kDigitValues[in[2 * k + 1]];
    bad |= first | second;
    out[k] = static_cast<std::uint8_t>(HighFirst ? first << 4 | second : second << 4 | first);
  }
  if ((bad & kNoDigit) == 0) return;
  for (std::size_t k = 0; k < n; ++k)
    if ((kDigitValues[in[2 * k]] | kDigitValues[in[2 * k + 1]]) & kNoDigit)
      ThrowNotHex(2 * k, in[2 * k], in[2 * k + 1]);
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
