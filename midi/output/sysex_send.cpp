#include "midi/output/sysex_send.h"

#include "platform/classlib/base/exceptions.h"

namespace {

constexpr std::size_t kMaxPayload = 65535;
constexpr std::uint8_t kSysExStart = 0xF0;

void sendPiece(TMidiOutput& port, std::span<const std::uint8_t> bytes) {
  if (!bytes.empty()) port.SendLong(bytes.data(), static_cast<std::uint16_t>(bytes.size()));
}

}  // namespace

bool SendSysExMessage(const SysExMessage* message, TMidiOutput& port) {
  if (!message) return false;
  const std::span<const std::uint8_t> payload = PayloadBytes(*message);
  if (payload.size() > kMaxPayload ||
      (!payload.empty() && static_cast<std::size_t>(message->DataSize) > kMaxPayload))
    throw ERangeError("Range check error");
  port.SendLong(&kSysExStart, 1);
  sendPiece(port, message->HeaderBytes);
  sendPiece(port, payload);
  sendPiece(port, message->TrailerBytes);
  return true;
}

bool SendSysExChain(const SysExMessage* chain, TMidiOutput& port) {
  for (const SysExMessage* message = chain; message; message = message->Next.get())
    SendSysExMessage(message, port);
  return true;
}
