#include "core/sysex/SysExMessage.h"

#include <algorithm>

#include "core/common/linked_list.h"

SysExMessage::~SysExMessage() {
  FreeRestOfList(Next);
}

void FreeMessageList(MessageChain& chain) {
  chain.reset();
}

std::span<const std::uint8_t> PayloadBytes(const SysExMessage& message) {
  if (message.Data.IsNil() || message.DataSize <= 0) return {};
  const std::span<const std::uint8_t> bytes = message.Data.Bytes();
  return bytes.first(std::min(bytes.size(), static_cast<std::size_t>(message.DataSize)));
}

std::vector<std::uint8_t> MessageBody(const SysExMessage& message) {
  const std::span<const std::uint8_t> payload = PayloadBytes(message);
  std::vector<std::uint8_t> body;
  body.reserve(message.HeaderBytes.size() + payload.size() + message.TrailerBytes.size());
  body.insert(body.end(), message.HeaderBytes.begin(), message.HeaderBytes.end());
  body.insert(body.end(), payload.begin(), payload.end());
  body.insert(body.end(), message.TrailerBytes.begin(), message.TrailerBytes.end());
  return body;
}

std::vector<std::uint8_t> MessageBytes(const SysExMessage& message) {
  std::vector<std::uint8_t> bytes{0xF0};
  const std::vector<std::uint8_t> body = MessageBody(message);
  bytes.insert(bytes.end(), body.begin(), body.end());
  return bytes;
}

int CountMessages(const SysExMessage* chain) {
  int count = 0;
  for (const SysExMessage* m = chain; m; m = m->Next.get()) ++count;
  return count;
}
