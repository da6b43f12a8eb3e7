#include "core/codec/message_data.h"

#include <limits>
#include <string>
#include <utility>

#include "core/codec/codec.h"
#include "platform/classlib/base/exceptions.h"

MessageData MessageData::Own(std::vector<std::uint8_t> block) {
  MessageData data;
  data.owned_ = std::move(block);
  data.owns_ = true;
  data.nil_ = false;
  return data;
}

MessageData MessageData::Borrow(std::span<const std::uint8_t> block) {
  MessageData data;
  data.borrowed_ = block;
  data.nil_ = false;
  return data;
}

namespace {

std::int32_t CheckedPayloadSize(std::size_t size) {
  if (size > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
    throw ERangeError("Payload of " + std::to_string(size) + " bytes is too large for a message");
  return static_cast<std::int32_t>(size);
}

}  // namespace

void EncodeMessageData(MessageData& data, std::int32_t& dataSize, const SoundCoding& coding) {
  if (dataSize < 0) throw ERangeError("Message data size " + std::to_string(dataSize) + " is negative");
  const auto soundBytes = static_cast<std::size_t>(dataSize);
  if (data.IsNil()) {
    dataSize = CheckedPayloadSize(EncodedSize(soundBytes, coding));
    return;
  }
  const std::span<const std::uint8_t> bytes = data.Bytes();
  if (soundBytes > bytes.size())
    throw ERangeError("Message data size " + std::to_string(dataSize) + " exceeds its block of " +
                      std::to_string(bytes.size()) + " bytes");
  const std::size_t payloadSize = EncodedSize(soundBytes, coding);
  const std::int32_t newSize = CheckedPayloadSize(payloadSize);
  if (!PayloadIsSoundData(coding)) data = MessageData::Own(EncodeSoundData(bytes.first(soundBytes), coding));
  dataSize = newSize;
}
