// The messages the program's output port put on the loopback wire, each with the fake clock's time
// and the device of its first byte. Times come from the port's trace (each long message that
// starts with F0 begins a message), bytes from the wire itself.
#pragma once

#include <cstdint>
#include <ostream>
#include <string_view>
#include <vector>

#include "core/settings/TGLOBAL.h"
#include "midi/ports/system_ports.h"
#include "midi/trace/midi_trace.h"
#include "platform/os/clock.h"
#include "tests/midi/support/port_test_support.h"

struct TimedMessage {
  unsigned Device = 0;
  std::uint64_t AtMs = 0;
  std::vector<std::uint8_t> Bytes;
  bool operator==(const TimedMessage&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const TimedMessage& m) {
  out << "device " << m.Device << " at " << m.AtMs << " ms:";
  for (std::uint8_t b : m.Bytes) out << ' ' << std::hex << int(b) << std::dec;
  return out;
}

class TimedWire {
 public:
  static constexpr unsigned kDevices = 3;

  TimedWire() {
    SetMidiTraceSink([this](std::string_view text, const void* data, std::int32_t size, std::int32_t) {
      if (text != "O. SysEx" || size < 1 || *static_cast<const std::uint8_t*>(data) != 0xF0) return;
      const TMidiOutput* port = GlobalSettings ? OutputOf(*GlobalSettings) : nullptr;
      starts_.push_back(
          {port ? static_cast<unsigned>(port->DeviceID()) : 0u, FakeClock::Installed()->NowMs(), {}});
    });
  }
  ~TimedWire() { SetMidiTraceSink(nullptr); }
  TimedWire(const TimedWire&) = delete;
  TimedWire& operator=(const TimedWire&) = delete;

  // Everything sent since the last call, in sending order.
  std::vector<TimedMessage> Take() {
    DeliverAll();
    std::vector<std::vector<std::vector<std::uint8_t>>> wires;
    for (unsigned d = 0; d < kDevices; ++d) wires.push_back(LoopbackTakeWire(d));
    std::vector<std::size_t> next(kDevices, 0);
    std::vector<TimedMessage> messages;
    for (TimedMessage start : starts_) {
      if (start.Device < kDevices && next[start.Device] < wires[start.Device].size())
        start.Bytes = wires[start.Device][next[start.Device]++];
      messages.push_back(start);
    }
    // Anything on the wire that no traced send began shows up untimed, so a comparison sees it.
    for (unsigned d = 0; d < kDevices; ++d)
      for (std::size_t i = next[d]; i < wires[d].size(); ++i) messages.push_back({d, 0, wires[d][i]});
    starts_.clear();
    return messages;
  }

 private:
  std::vector<TimedMessage> starts_;
};
