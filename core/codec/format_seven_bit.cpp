// Formats 10 and 12: the continuous 7-bit stream, over the whole data (10) or over each sound of a
// bank separately (12). Format 12 always divides by the bank's sound count, also for one sound.
#include <algorithm>
#include <string>

#include "core/codec/codec.h"
#include "core/codec/formats.h"
#include "platform/classlib/base/exceptions.h"

namespace data_formats {
namespace {

std::size_t SoundsOf(const SoundCoding& coding) {
  if (coding.SoundsPerBank < 1)
    throw ERangeError("Data format 12 needs at least one sound per bank, not " +
                      std::to_string(coding.SoundsPerBank));
  return static_cast<std::size_t>(coding.SoundsPerBank);
}

// Each of the P parts of Input, Input.size() div P bytes, is coded into OutputPart bytes at
// position j x OutputPart of Output; a remainder of the division is ignored.
template <class Coder>
void PerSound(Data input, Out output, std::size_t sounds, std::size_t outputPart, Coder coder) {
  const std::size_t inputPart = input.size() / sounds;
  for (std::size_t j = 0; j < sounds; ++j) {
    if ((j + 1) * outputPart > output.size()) return;
    coder(output.subspan(j * outputPart, outputPart), input.subspan(j * inputPart, inputPart));
  }
}

}  // namespace

void EncodeSevenBitStream(Data data, Out payload, const SoundCoding&) {
  Pack7BitStream(payload, data);
}

void DecodeSevenBitStream(Data payload, Out data, const SoundCoding&) {
  Unpack7BitStream(payload, data);
}

std::size_t PerSoundStreamEncodedSize(std::size_t dataSize, const SoundCoding& coding) {
  const std::size_t sounds = SoundsOf(coding);
  const std::size_t part = dataSize / sounds;
  return (part == 0 ? 1 : SevenPerGroupEncoded(part, coding)) * sounds;
}

std::size_t PerSoundStreamDecodedSize(std::size_t payloadSize, const SoundCoding& coding) {
  const std::size_t sounds = SoundsOf(coding);
  return SevenPerGroupDecoded(payloadSize / sounds, coding) * sounds;
}

void EncodePerSoundStream(Data data, Out payload, const SoundCoding& coding) {
  const std::size_t sounds = SoundsOf(coding);
  PerSound(data, payload, sounds, payload.size() / sounds, [](Out out, Data in) {
    if (in.empty()) std::fill(out.begin(), out.end(), 0);  // the one byte of a sound too short to pack
    Pack7BitStream(out, in);
  });
}

void DecodePerSoundStream(Data payload, Out data, const SoundCoding& coding) {
  const std::size_t sounds = SoundsOf(coding);
  PerSound(payload, data, sounds, data.size() / sounds, [](Out out, Data in) { Unpack7BitStream(in, out); });
}

}  // namespace data_formats
