#include "core/codec/codec.h"

#include <string>
#include <utility>

#include "core/codec/format_table.h"
#include "core/codec/formats.h"
#include "platform/classlib/base/exceptions.h"

namespace {

void RequireSize(std::size_t given, std::size_t needed, const char* what) {
  if (given != needed)
    throw ERangeError(std::string("The ") + what + " buffer holds " + std::to_string(given) +
                      " bytes, not the " + std::to_string(needed) + " the data format needs");
}

}  // namespace

bool PayloadIsSoundData(const SoundCoding& coding) {
  return RulesOf(coding.DataFormat).Encode == data_formats::EncodeRaw;
}

std::size_t EncodedSize(std::size_t dataSize, const SoundCoding& coding) {
  return RulesOf(coding.DataFormat).EncodedSize(dataSize, coding);
}

std::size_t DecodedSize(std::size_t payloadSize, const SoundCoding& coding) {
  return RulesOf(coding.DataFormat).DecodedSize(payloadSize, coding);
}

void EncodeSoundDataInto(std::span<const std::uint8_t> data, std::span<std::uint8_t> payload,
                         const SoundCoding& coding) {
  const DataFormatRules& rules = RulesOf(coding.DataFormat);
  RequireSize(payload.size(), rules.EncodedSize(data.size(), coding), "payload");
  rules.Encode(data, payload, coding);
}

void DecodeSoundDataInto(std::span<const std::uint8_t> payload, std::span<std::uint8_t> data,
                         const SoundCoding& coding) {
  const DataFormatRules& rules = RulesOf(coding.DataFormat);
  RequireSize(data.size(), rules.DecodedSize(payload.size(), coding), "data");
  rules.Decode(payload, data, coding);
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
