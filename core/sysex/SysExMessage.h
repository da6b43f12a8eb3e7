// One message of a generated SysEx chain, and the chain itself. A chain is sent or written as:
// F0, the header bytes, the payload, the trailer bytes.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/codec/message_data.h"

struct SysExMessage {
  SysExMessage() = default;
  SysExMessage(const SysExMessage&) = delete;
  SysExMessage& operator=(const SysExMessage&) = delete;
  // Unlinks the rest of the chain one message at a time, so a long chain never recurses deeply.
  ~SysExMessage();

  // The bytes between the leading F0 and the payload, from the template's hex text (which the
  // builder checks once, so no sender or writer converts it again).
  std::vector<std::uint8_t> HeaderBytes;
  // Starting value of the checksum sum.
  std::int16_t ChecksumStart = 0;
  // The address, number and length bytes that the checksum covers, in recording order.
  std::vector<std::uint8_t> RecordedBytes;
  // The payload block (owned, a view of a slot's sound data, or none) and its length in bytes;
  // before encoding, the number of sound bytes. Requests and expected headers have a size only.
  MessageData Data;
  std::int32_t DataSize = 0;
  // The bytes after the payload (checksum, F7, ...).
  std::vector<std::uint8_t> TrailerBytes;
  std::unique_ptr<SysExMessage> Next;
};

using MessageChain = std::unique_ptr<SysExMessage>;

// Releases the chain and clears the reference.
void FreeMessageList(MessageChain& chain);

// The payload bytes that go on the wire: the first DataSize bytes of the block; none without one.
std::span<const std::uint8_t> PayloadBytes(const SysExMessage& message);
// The message's bytes after F0: header, payload, trailer.
std::vector<std::uint8_t> MessageBody(const SysExMessage& message);
// The whole message as sent: F0 and the body.
std::vector<std::uint8_t> MessageBytes(const SysExMessage& message);
// Messages in the chain.
int CountMessages(const SysExMessage* chain);
