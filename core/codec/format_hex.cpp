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
  char text[96];
  std::snprintf(text, sizeof text, "Payload bytes %zu and %zu (%02X %02X) are not a hexadecimal number",
                position, position + 1, first, second);
  throw EConvertError(text);
}

void EncodeHex(Data data, Out payload, bool highFirst) {
  for (std::size_t k = 0; k < data.size() && 2 * k + 1 < payload.size(); ++k) {
    const char high = UpperHexDigit(data[k] >> 4);
    const char low = UpperHexDigit(data[k]);
    payload[2 * k] = static_cast<std::uint8_t>(highFirst ? high : low);
    payload[2 * k + 1] = static_cast<std::uint8_t>(highFirst ? low : high);
  }
}

void DecodeHex(Data payload, Out data, bool highFirst) {
  for (std::size_t k = 0; k < data.size() && 2 * k + 1 < payload.size(); ++k) {
    const std::uint8_t first = payload[2 * k];
    const std::uint8_t second = payload[2 * k + 1];
    const int high = HexDigitValue(static_cast<char>(highFirst ? first : second));
    const int low = HexDigitValue(static_cast<char>(highFirst ? second : first));
    if (high < 0 || low < 0) ThrowNotHex(2 * k, first, second);
    data[k] = static_cast<std::uint8_t>(high * 16 + low);
  }
}

}  // namespace

void EncodeHexHighFirst(Data data, Out payload, const SoundCoding&) {
  EncodeHex(data, payload, true);
}
void DecodeHexHighFirst(Data payload, Out data, const SoundCoding&) {
  DecodeHex(payload, data, true);
}
void EncodeHexLowFirst(Data data, Out payload, const SoundCoding&) {
  EncodeHex(data, payload, false);
}
void DecodeHexLowFirst(Data payload, Out data, const SoundCoding&) {
  DecodeHex(payload, data, false);
}

}  // namespace data_formats
