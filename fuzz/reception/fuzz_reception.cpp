// Sequences of received messages through the reception, in every dump mode: the first four bytes
// choose the bank type (dump mode, data format, group counts and sizes, sounds), the rest is a
// series of messages, each a 16-bit length (low byte first) and that many bytes. The reception
// never raises anything but the program's own errors, never changes a sound's size, and its counts
// stay consistent.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <string>

#include "app/receive/reception.h"
#include "core/banktype/TSET.h"
#include "core/common/progress.h"
#include "core/sounds/sound_list.h"
#include "platform/classlib/base/exceptions.h"

namespace {

class CountingOutput : public ReceptionOutput {
 public:
  void SendReply(const std::string&) override { ++replies; }
  void SendRequest(const SysExMessage&) override { ++requests; }
  int replies = 0;
  int requests = 0;
};

std::unique_ptr<TSET> TypeFor(const std::uint8_t* c) {
  auto type = std::make_unique<TSET>(nullptr);
  type->Name = "Fuzz";
  type->DumpMode = static_cast<std::uint8_t>(c[0] % 4);
  type->DataFormat = static_cast<std::uint8_t>(1 + (c[0] / 4) % 3);  // raw, hex high first, hex low first
  type->SoundsPerBank = static_cast<std::int16_t>(1 + c[1] % 6);
  type->SoundSize = static_cast<std::int16_t>(1 + c[1] / 6 % 40);
  type->GroupCount = {static_cast<std::uint8_t>(c[2] % 4), static_cast<std::uint8_t>(c[2] / 4 % 3), 0, 0};
  type->GroupSize = {c[3] % 50, c[3] / 50 % 20, 0, 0};
  type->GroupStep = {1, 1, 0, 0};
  type->AddressWidth = 1;
  type->AddressStep = 1;
  type->ChecksumType = 1;
  type->MidiChannel = 1;
  type->SoundTemplate = c[0] & 0x80 ? "F07D3cadkF7" : "F07D3cdF7";
  type->BankRequestTemplate = "F07D4caF7";
  type->ReplyTemplate = c[0] & 0x40 ? "F07D6cF7" : "";
  return type;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 4) return 0;
  const auto type = TypeFor(data);
  Reception reception(*type);
  CountingOutput output;
  reception.BeginRequest(type->BankRequestTemplate);
  int messages = 0;
  for (std::size_t at = 4; at + 2 <= size;) {
    const std::size_t length = data[at] | (std::size_t{data[at + 1]} << 8);
    at += 2;
    const std::size_t n = std::min(length, size - at);
    try {
      reception.Receive(std::span(data + at, n), &output);
    } catch (const Exception&) {
      // an undecodable payload: reported by the handler once its steps are done
    }
    at += n;
    ++messages;
  }
  if (reception.ReceivedCount() != messages) std::abort();
  if (reception.AcceptedCount() > messages) std::abort();
  if (type->ReplyTemplate.empty() ? output.replies != 0 : output.replies != reception.AcceptedCount())
    std::abort();
  for (const SoundNode* node = reception.ReceivedList(); node; node = node->Next.get())
    if (node->Data.size() != static_cast<std::size_t>(type->SoundSize)) std::abort();
  return 0;
}
