// The data block of one generated SysEx message and its encoding into the message's payload.
#pragma once

#include <concepts>
#include <cstdint>
#include <span>
#include <vector>

#include "core/codec/sound_coding.h"

// A message carries a block of its own, a view of a block that someone else owns (a slot's sound
// data, sent as it is), or no block at all (requests and expected headers, which still have a
// data size).
class MessageData {
 public:
  MessageData() = default;
  static MessageData Own(std::vector<std::uint8_t> block);
  static MessageData Borrow(std::span<const std::uint8_t> block);

  bool IsNil() const { return nil_; }
  bool OwnsData() const { return owns_; }
  std::span<const std::uint8_t> Bytes() const {
    return owns_ ? std::span<const std::uint8_t>(owned_) : borrowed_;
  }

 private:
  std::vector<std::uint8_t> owned_;
  std::span<const std::uint8_t> borrowed_;
  bool owns_ = false;
  bool nil_ = true;
};

// Replaces the first DataSize sound bytes of Data by their payload and DataSize by the payload's
// length. Every format but 1 makes a new block, which Data then owns (a block it owned before is
// released); under format 1 the block and its ownership stay as they were. Without a block only
// DataSize changes. Raises ERangeError when DataSize is negative, exceeds the block, or the payload
// length does not fit 32 bits, and for the codec's own errors; Data and DataSize stay unchanged then.
void EncodeMessageData(MessageData& data, std::int32_t& dataSize, const SoundCoding& coding);

// The same for any message record with a MessageData Data and a 32-bit DataSize.
template <class Message>
requires requires(Message& m) {
  { m.Data } -> std::same_as<MessageData&>;
  { m.DataSize } -> std::same_as<std::int32_t&>;
}
void EncodeMessageData(Message& message, const SoundCoding& coding) {
  EncodeMessageData(message.Data, message.DataSize, coding);
}
