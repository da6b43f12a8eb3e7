#include "platform/mmsystem/rtmidi_backend.h"

#include <jack/jack.h>
#include <rtmidi/RtMidi.h>

#include <algorithm>
#include <thread>

#include "platform/mmsystem/driver_messages.h"

namespace {

constexpr const char* kClientName = "Patchwright";
// RtMidi's JACK output drops a message bigger than its ring (16 KiB), so long SysEx goes out in
// pieces; the receiver reads them as one stream.
constexpr std::size_t kJackPieceSize = 4080;  // with its event record, two fill a pacing budget

// RtMidi's JACK output copies everything its ring holds into the port's buffer each cycle, while
// the sender goes on filling the ring, and drops what does not fit. So the sender keeps to a
// budget per JACK period that leaves room for a late cycle.
class JackPacer {
 public:
  JackPacer(std::chrono::nanoseconds period, std::size_t budget) : period_(period), budget_(budget) {}

  void Take(std::size_t bytes) {
    std::size_t cost = std::min(bytes + kEventOverhead, budget_);
    auto now = MidiClock::now();
    if (now - windowStart_ >= period_) {
      windowStart_ = now;
      used_ = 0;
    }
    if (used_ + cost > budget_) {
      std::this_thread::sleep_until(windowStart_ + period_);
      windowStart_ = std::max(MidiClock::now(), windowStart_ + period_);
      used_ = 0;
    }
    used_ += cost;
  }

 private:
  static constexpr std::size_t kEventOverhead = 16;  // a JACK MIDI event's record
  std::chrono::nanoseconds period_;
  std::size_t budget_;
  MidiClock::time_point windowStart_{};
  std::size_t used_ = 0;
};

struct JackTiming {
  std::chrono::nanoseconds period{std::chrono::milliseconds(5)};
  std::size_t midiBufferSize = 32768;
};

JackTiming askJackTiming() {
  JackTiming timing;
  jack_status_t status;
  jack_client_t* client = jack_client_open("Patchwright-timing", JackNoStartServer, &status);
  if (!client) return timing;
  jack_nframes_t rate = jack_get_sample_rate(client);
  if (rate > 0)
    timing.period = std::chrono::nanoseconds(std::int64_t{1000000000} * jack_get_buffer_size(client) / rate);
  std::size_t size = jack_port_type_get_buffer_size(client, JACK_DEFAULT_MIDI_TYPE);
  if (size > 0) timing.midiBufferSize = size;
  jack_client_close(client);
  return timing;
}

RtMidi::Api apiOf(RtMidiSystem system) {
  return system == RtMidiSystem::Alsa ? RtMidi::LINUX_ALSA : RtMidi::UNIX_JACK;
}

void reportRtMidi(const char* text) noexcept {
  try {
    ReportDriverMessage(std::string("RtMidi: ") + text);
  } catch (...) {
    // Out of memory: the message is lost, the thread goes on.
  }
}

// RtMidi prints warnings to stderr and throws errors unless given a callback; with this one both
// reach the program's trace, and nothing throws on a backend thread.
void forwardError(RtMidiError::Type, const std::string& text, void*) {
  reportRtMidi(text.c_str());
}

// For catch blocks: what RtMidi threw (before a callback could be set) goes the same way.
void reportCaught() noexcept {
  try {
    throw;
  } catch (const std::exception& e) {
    reportRtMidi(e.what());
  } catch (...) {
    reportRtMidi("unknown error");
  }
}

template <class Port>
std::vector<std::string> portNames(Port& port) {
  std::vector<std::string> names;
  unsigned count = port.getPortCount();
  for (unsigned i = 0; i < count; ++i) names.push_back(port.getPortName(i));
  return names;
}

// The index a port has now: other clients' ports come and go, so the number seen at enumeration
// may have moved.
template <class Port>
int currentIndex(Port& port, const std::string& name) {
  auto names = portNames(port);
  auto it = std::find(names.begin(), names.end(), name);
  return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}

class RtOutput : public MidiOutConnection {
 public:
  RtOutput(std::unique_ptr<RtMidiOut> port, const JackTiming* jack) : port_(std::move(port)) {
    if (jack) pacer_ = std::make_unique<JackPacer>(jack->period, jack->midiBufferSize / 4);
  }
  ~RtOutput() override {
    try {
      port_->closePort();
    } catch (...) {
      reportCaught();
    }
  }
  bool Send(std::span<const std::uint8_t> message) override {
    try {
      std::size_t piece = pacer_ ? kJackPieceSize : message.size();
      for (std::size_t at = 0; at < message.size(); at += piece) {
        std::size_t n = std::min(piece, message.size() - at);
        if (pacer_) pacer_->Take(n);
        port_->sendMessage(message.data() + at, n);  // waits for room in RtMidi's ring
      }
      return true;
    } catch (...) {
      reportCaught();
      return false;
    }
  }

 private:
  std::unique_ptr<RtMidiOut> port_;
  std::unique_ptr<JackPacer> pacer_;
};

class RtInput : public MidiInConnection {
 public:
  explicit RtInput(MidiInSink sink) : sink_(std::move(sink)) {}
  ~RtInput() override {
    try {
      if (port_) {
        port_->closePort();  // joins RtMidi's thread (ALSA); JACK stops it when the client closes
        port_.reset();
      }
    } catch (...) {
      reportCaught();
    }
  }
  bool Open(RtMidi::Api api, const std::string& name) {
    port_ = std::make_unique<RtMidiIn>(api, kClientName, 100);
    port_->setErrorCallback(&forwardError, nullptr);
    int index = currentIndex(*port_, name);
    if (index < 0) return false;
    port_->ignoreTypes(false, false, false);
    port_->setCallback(&RtInput::received, this);
    port_->openPort(static_cast<unsigned>(index), "in");
    return true;
  }

 private:
  static void received(double, std::vector<unsigned char>* message, void* self) {
    if (!message || message->empty()) return;
    auto* input = static_cast<RtInput*>(self);
    input->sink_(*message, MidiClock::now());
  }

  MidiInSink sink_;
  std::unique_ptr<RtMidiIn> port_;
};

class RtBackend : public MidiBackend {
 public:
  explicit RtBackend(RtMidiSystem system) : api_(apiOf(system)) {
    try {
      RtMidiOut out(api_, kClientName);
      out.setErrorCallback(&forwardError, nullptr);
      outputs_ = portNames(out);
      RtMidiIn in(api_, kClientName);
      in.setErrorCallback(&forwardError, nullptr);
      inputs_ = portNames(in);
      works_ = true;
      if (api_ == RtMidi::UNIX_JACK) jackTiming_ = askJackTiming();
    } catch (...) {
      reportCaught();
      outputs_.clear();
      inputs_.clear();
    }
  }

  std::vector<std::string> OutputNames() override { return outputs_; }
  std::vector<std::string> InputNames() override { return inputs_; }

  std::unique_ptr<MidiOutConnection> OpenOutput(unsigned device) override {
    if (device >= outputs_.size()) return nullptr;
    try {
      auto port = std::make_unique<RtMidiOut>(api_, kClientName);
      port->setErrorCallback(&forwardError, nullptr);
      int index = currentIndex(*port, outputs_[device]);
      if (index < 0) return nullptr;
      port->openPort(static_cast<unsigned>(index), "out");
      return std::make_unique<RtOutput>(std::move(port), api_ == RtMidi::UNIX_JACK ? &jackTiming_ : nullptr);
    } catch (...) {
      reportCaught();
      return nullptr;
    }
  }

  std::unique_ptr<MidiInConnection> OpenInput(unsigned device, MidiInSink sink) override {
    if (device >= inputs_.size()) return nullptr;
    try {
      auto input = std::make_unique<RtInput>(std::move(sink));
      if (!input->Open(api_, inputs_[device])) return nullptr;
      return input;
    } catch (...) {
      reportCaught();
      return nullptr;
    }
  }

  bool works() const { return works_; }

 private:
  RtMidi::Api api_;
  std::vector<std::string> outputs_;
  std::vector<std::string> inputs_;
  bool works_ = false;
  JackTiming jackTiming_;
};

}  // namespace

std::shared_ptr<MidiBackend> MakeRtMidiBackend(RtMidiSystem system) {
  return std::make_shared<RtBackend>(system);
}

bool RtMidiBackendWorks(const MidiBackend& backend) {
  const auto* rt = dynamic_cast<const RtBackend*>(&backend);
  return rt && rt->works();
}
