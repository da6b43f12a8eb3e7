// Formats 6 and 7: each byte as its low 7 bits and its top bit (0 or 1), low part first (6) or
// top bit first (7). A lone last payload byte is ignored.
#include <algorithm>

#include "core/codec/formats.h"

namespace data_formats {
namespace {

template <bool LowFirst>
void EncodeSplit(Data data, Out payload) {
  const std::size_t n = std::min(data.size(), payload.size() / 2);
  const std::uint8_t* in = data.data();
  std::uint8_t* out = payload.data();
  for (std::size_t k = 0; k < n; ++k) {
    const auto low = static_cast<std::uint8_t>(in[k] & 127);
    const auto top = static_cast<std::uint8_t>(in[k] >> 7);
    out[2 * k] = LowFirst ? low : top;
    out[2 * k + 1] = LowFirst ? top : low;
  }
}

template <bool LowFirst>
void DecodeSplit(Data payload, Out data) {
  const std::size_t n = std::min(data.size(), payload.size() / 2);
  const std::uint8_t* in = payload.data();
  std::uint8_t* out = data.data();
  for (std::size_t k = 0; k < n; ++k) {
    const unsigned low = LowFirst ? in[2 * k] : in[2 * k + 1];
    const unsigned top = LowFirst ? in[2 * k + 1] : in[2 * k];
    out[k] = static_cast<std::uint8_t>((top << 7) + low);  // modulo 256, like the instruments
  }
}

}  // namespace

void EncodeLowThenTop(Data data, Out payload, const SoundCoding&) {
  EncodeSplit<true>(data, payload);
}
void DecodeLowThenTop(Data payload, Out data, const SoundCoding&) {
  DecodeSplit<true>(payload, data);
}
void EncodeTopThenLow(Data data, Out payload, const SoundCoding&) {
  EncodeSplit<false>(data, payload);
}
void DecodeTopThenLow(Data payload, Out data, const SoundCoding&) {
  DecodeSplit<false>(payload, data);
}

}  // namespace data_formats
