// Format 1: the payload is the data itself.
#include <algorithm>

#include "core/codec/formats.h"

namespace data_formats {

void EncodeRaw(Data data, Out payload, const SoundCoding&) {
  std::copy_n(data.begin(), std::min(data.size(), payload.size()), payload.begin());
}

void DecodeRaw(Data payload, Out data, const SoundCoding&) {
  std::copy_n(payload.begin(), std::min(data.size(), payload.size()), data.begin());
}

}  // namespace data_formats
