// Size rules that several data formats share.
#include "core/codec/formats.h"

namespace data_formats {

std::size_t SameSize(std::size_t size, const SoundCoding&) {
  return size;
}

std::size_t TwiceTheData(std::size_t dataSize, const SoundCoding&) {
  return 2 * dataSize;
}

std::size_t HalfThePayload(std::size_t payloadSize, const SoundCoding&) {
  return payloadSize / 2;
}

// Every 7 data bytes, or fewer at the end, take one more payload byte.
std::size_t SevenPerGroupEncoded(std::size_t dataSize, const SoundCoding&) {
  return dataSize + (dataSize + 6) / 7;
}

// Every 8 payload bytes, or fewer at the end, lose one byte to the top bits.
std::size_t SevenPerGroupDecoded(std::size_t payloadSize, const SoundCoding&) {
  return payloadSize - (payloadSize + 7) / 8;
}

}  // namespace data_formats
