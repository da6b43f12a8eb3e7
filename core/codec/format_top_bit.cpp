// Formats 6 and 7: each byte as its low 7 bits and its top bit (0 or 1), low part first (6) or
// top bit first (7). A lone last payload byte is ignored.
#include "core/codec/formats.h"

namespace data_formats {
namespace {

void EncodeSplit(Data data, Out payload, bool lowFirst) {
  for (std::size_t k = 0; k < data.size() && 2 * k + 1 < payload.size(); ++k) {
    const auto low = static_cast<std::uint8_t>(data[k] & 127);
    const auto top = static_cast<std::uint8_t>(data[k] >> 7);
    payload[2 * k] = lowFirst ? low : top;
    payload[2 * k + 1] = lowFirst ? top : low;
  }
}

void DecodeSplit(Data payload, Out data, bool lowFirst) {
  for (std::size_t k = 0; k < data.size() && 2 * k + 1 < payload.size(); ++k) {
    const unsigned low = lowFirst ? payload[2 * k] : payload[2 * k + 1];
    const unsigned top = lowFirst ? payload[2 * k + 1] : payload[2 * k];
    data[k] = static_cast<std::uint8_t>(top * 128 + low);  // modulo 256, like the instruments
  }
}

}  // namespace

void EncodeLowThenTop(Data data, Out payload, const SoundCoding&) {
  EncodeSplit(data, payload, true);
}
void DecodeLowThenTop(Data payload, Out data, const SoundCoding&) {
  DecodeSplit(payload, data, true);
}
void EncodeTopThenLow(Data data, Out payload, const SoundCoding&) {
  EncodeSplit(data, payload, false);
}
void DecodeTopThenLow(Data payload, Out data, const SoundCoding&) {
  DecodeSplit(payload, data, false);
}

}  // namespace data_formats
