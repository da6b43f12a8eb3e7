#include "core/codec/codec.h"

#include <utility>

#include "core/codec/format_table.h"
#include "core/codec/formats.h"

bool PayloadIsSoundData(const SoundCoding& coding) {
  return RulesOf(coding.DataFormat).Encode == data_formats::EncodeRaw;
}

std::size_t EncodedSize(std::size_t dataSize, const SoundCoding& coding) {
  return RulesOf(coding.DataFormat).EncodedSize(dataSize, coding);
}

std::size_t DecodedSize(std::size_t payloadSize, const SoundCoding& coding) {
  return RulesOf(coding.DataFormat).DecodedSize(payloadSize, coding);
}

std::vector<std::uint8_t> EncodeSoundData(std::span<const std::uint8_t> data, const SoundCoding& coding) {
  const DataFormatRules& rules = RulesOf(coding.DataFormat);
  std::vector<std::uint8_t> payload(rules.EncodedSize(data.size(), coding));
  rules.Encode(data, payload, coding);
  return payload;
}

std::vector<std::uint8_t> EncodeSoundData(std::vector<std::uint8_t>&& data, const SoundCoding& coding) {
  if (PayloadIsSoundData(coding)) return std::move(data);
  return EncodeSoundData(std::span<const std::uint8_t>(data), coding);
}

std::vector<std::uint8_t> DecodeSoundData(std::span<const std::uint8_t> payload, const SoundCoding& coding) {
  const DataFormatRules& rules = RulesOf(coding.DataFormat);
  std::vector<std::uint8_t> data(rules.DecodedSize(payload.size(), coding));
  rules.Decode(payload, data, coding);
  return data;
}

std::vector<std::uint8_t> DecodeSoundData(std::vector<std::uint8_t>&& payload, const SoundCoding& coding) {
  if (PayloadIsSoundData(coding)) return std::move(payload);
  return DecodeSoundData(std::span<const std::uint8_t>(payload), coding);
}
