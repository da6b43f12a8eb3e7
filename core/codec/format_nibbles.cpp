// Formats 11, 13 and 14: each byte as two nibble bytes, high nibble first (11, 13) or low nibble
// first (14). Reading never changes the payload.
#include <cstdio>

#include "core/codec/formats.h"
#include "platform/classlib/base/exceptions.h"

namespace data_formats {
namespace {

[[noreturn]] void ThrowNoByte(std::size_t position, std::uint8_t first, std::uint8_t second) {
  char text[96];
  std::snprintf(text, sizeof text, "Payload bytes %zu and %zu (%02X %02X) are not a pair of nibbles",
                position, position + 1, first, second);
  throw ERangeError(text);
}

void EncodeNibbles(Data data, Out payload, bool highFirst) {
  for (std::size_t k = 0; k < data.size() && 2 * k + 1 < payload.size(); ++k) {
    const auto high = static_cast<std::uint8_t>(data[k] >> 4);
    const auto low = static_cast<std::uint8_t>(data[k] & 15);
    payload[2 * k] = highFirst ? high : low;
    payload[2 * k + 1] = highFirst ? low : high;
  }
}

void DecodeNibbles(Data payload, Out data, bool highFirst) {
  for (std::size_t k = 0; k < data.size() && 2 * k + 1 < payload.size(); ++k) {
    const std::uint8_t first = payload[2 * k];
    const std::uint8_t second = payload[2 * k + 1];
    const unsigned high = highFirst ? first : second;
    const unsigned low = highFirst ? second : first;
    const unsigned value = high * 16 + low;
    if (high > 15 || value > 255) ThrowNoByte(2 * k, first, second);
    data[k] = static_cast<std::uint8_t>(value);
  }
}

}  // namespace

void EncodeNibblesHighFirst(Data data, Out payload, const SoundCoding&) {
  EncodeNibbles(data, payload, true);
}
void DecodeNibblesHighFirst(Data payload, Out data, const SoundCoding&) {
  DecodeNibbles(payload, data, true);
}
void EncodeNibblesLowFirst(Data data, Out payload, const SoundCoding&) {
  EncodeNibbles(data, payload, false);
}
void DecodeNibblesLowFirst(Data payload, Out data, const SoundCoding&) {
  DecodeNibbles(payload, data, false);
}

}  // namespace data_formats
