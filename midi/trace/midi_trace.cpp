#include "midi/trace/midi_trace.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "platform/mmsystem/driver_messages.h"

namespace {

constexpr std::size_t kMaxLine = 255;
constexpr std::int32_t kBytesShown = 32;

MidiTraceSink& installedSink() {
  static MidiTraceSink sink;
  return sink;
}

std::string hexByte(std::uint8_t value) {
  char digits[3];
  std::snprintf(digits, sizeof digits, "%02X", value);
  return digits;
}

// Status first, then the two data bytes, read from the value's upper-case hex text as pairs
// 5-6, 3-4 and 1-2 of at least six digits.
std::string shortMessageBytes(std::int32_t message) {
  char text[16];
  std::snprintf(text, sizeof text, "%06X", static_cast<unsigned>(message));
  const std::string digits = text;
  return " " + digits.substr(4, 2) + " " + digits.substr(2, 2) + " " + digits.substr(0, 2);
}

class DriverMessageTrace : public DriverMessageListener {
 public:
  void Heard(const std::string& text) override { MidiTrace(text); }
};

}  // namespace

void TraceDriverMessages() {
  SetDriverMessageListener(std::make_unique<DriverMessageTrace>());
}

void SetMidiTraceSink(MidiTraceSink sink) {
  installedSink() = std::move(sink);
}

void MidiTrace(std::string_view text, const void* data, std::int32_t size, std::int32_t shortMessage) {
  if (const MidiTraceSink& sink = installedSink()) sink(text, data, size, shortMessage);
}

std::string TraceLine(std::string_view text, const void* data, std::int32_t size, std::int32_t shortMessage) {
  std::string line(text);
  if (data != nullptr && size > 0) {
    line += " {" + std::to_string(size) + "}";
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    for (std::int32_t i = 0; i < std::min(size, kBytesShown); ++i) line += " " + hexByte(bytes[i]);
  }
  if (shortMessage > 0) line += shortMessageBytes(shortMessage);
  if (line.size() > kMaxLine) line.resize(kMaxLine);
  return line;
}
