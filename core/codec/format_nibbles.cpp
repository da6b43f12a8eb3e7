// Formats 11, 13 and 14: each byte as two nibble bytes, high nibble first (11, 13) or low nibble
// first (14). Reading never changes the payload.
#include <algorithm>
#include <cstdio>

#include "core/codec/formats.h"
#include "platform/classlib/base/exceptions.h"

namespace data_formats {
namespace {

[[noreturn]] void ThrowNoByte(std::size_t position, std::uint8_t first, std::uint8_t second) {
  char text[128];
  std::snprintf(text, sizeof text, "Payload bytes %zu and %zu (%02X %02X) are not a pair of nibbles",
                position, position + 1, first, second);
  throw ERangeError(text);
}

// A pair gives a byte when its high part is a nibble and high * 16 + low stays below 256.
bool GivesNoByte(unsigned high, unsigned low) {
  return high > 15 || high * 16 + low > 255;
}

template <bool HighFirst>
void EncodeNibbles(Data data, Out payload) {
  const std::size_t n = std::min(data.size(), payload.size() / 2);
  const std::uint8_t* in = data.data();
  std::uint8_t* out = payload.data();
  for (std::size_t k = 0; k < n; ++k) {
    const auto high = static_cast<std::uint8_t>(in[k] >> 4);
    const auto low = static_cast<std::uint8_t>(in[k] & 15);
    out[2 * k] = HighFirst ? high : low;
    out[2 * k + 1] = HighFirst ? low : high;
  }
}

template <bool HighFirst>
void DecodeNibbles(Data payload, Out data) {
  const std::size_t n = std::min(data.size(), payload.size() / 2);
  const std::uint8_t* in = payload.data();
  std::uint8_t* out = data.data();
  unsigned bad = 0;
  for (std::size_t k = 0; k < n; ++k) {
    const unsigned high = HighFirst ? in[2 * k] : in[2 * k + 1];
    const unsigned low = HighFirst ? in[2 * k + 1] : in[2 * k];
    const unsigned value = high * 16 + low;
    bad |= high | value >> 4;  // above 15 exactly when the pair gives no byte
    out[k] = static_cast<std::uint8_t>(value);
  }
  if (bad <= 15) return;
  for (std::size_t k = 0; k < n; ++k) {
    const unsigned high = HighFirst ? in[2 * k] : in[2 * k + 1];
    const unsigned low = HighFirst ? in[2 * k + 1] : in[2 * k];
    if (GivesNoByte(high, low)) ThrowNoByte(2 * k, in[2 * k], in[2 * k + 1]);
  }
}

}  // namespace

void EncodeNibblesHighFirst(Data data, Out payload, const SoundCoding&) {
  EncodeNibbles<true>(data, payload);
}
void DecodeNibblesHighFirst(Data payload, Out data, const SoundCoding&) {
  DecodeNibbles<true>(payload, data);
}
void EncodeNibblesLowFirst(Data data, Out payload, const SoundCoding&) {
  EncodeNibbles<false>(data, payload);
}
void DecodeNibblesLowFirst(Data payload, Out data, const SoundCoding&) {
  DecodeNibbles<false>(payload, data);
}

}  // namespace data_formats
