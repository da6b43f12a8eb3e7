/*
 * Drives the loopback until it is idle, so that tests read the wire in a settled state, and
 * collects the ports' trace lines through the one trace sink.
 */
#include "tests/midi/support/port_test_support.h"

#include <algorithm>
#include <utility>

#include "platform/mmsystem/loopback.h"
#include "platform/os/messages.h"

void DeliverAll() {
  // Dispatching a notice can queue new callbacks, so one idle pump is not enough: two in a row
  // must find nothing to run.
  for (int quiet = 0; quiet < 2;) {
    const int ran = LoopbackPump();
    DispatchPostedMessages();
    quiet = ran == 0 ? quiet + 1 : 0;
  }
}

std::vector<std::vector<std::uint8_t>> TakeWire(unsigned device) {
  DeliverAll();
  return LoopbackTakeWire(device);
}

TraceRecorder::TraceRecorder() {
  // The sink keeps a pointer to this recorder and the destructor clears it for everyone, so
  // recorders must not overlap in time.
  SetMidiTraceSink([this](std::string_view text, const void* data, std::int32_t size, std::int32_t message) {
    lines_.push_back(TraceLine(text, data, size, message));
  });
}

TraceRecorder::~TraceRecorder() {
  SetMidiTraceSink(nullptr);
}

std::vector<std::string> TraceRecorder::Take() {
  return std::exchange(lines_, {});
}

int TraceRecorder::Count(const std::string& text) const {
  return static_cast<int>(std::count(lines_.begin(), lines_.end(), text));
}
