/*
 * Gives the contract tests one way to drive either a loopback or a real JACK server, and a log of
 * the callbacks they cause. On the loopback, waiting means settling it and then looking once; on
 * JACK it means blocking until a condition or a byte count is met or time runs out. Callbacks may
 * come from other threads, so they are stored under a mutex and wake whoever waits in WaitUntil.
 * Building a rig selects the backend, so it has to happen before a test opens a device.
 */
#include "tests/platform/mmsystem/midi_rig.h"

#include <unistd.h>

#include "platform/mmsystem/backend_select.h"
#include "platform/mmsystem/loopback.h"
#include "tests/support/jack_instrument/jack_instrument.h"

namespace {

constexpr auto kPatience = std::chrono::seconds(20);  // only a guard against a hung test

class LoopbackRig : public MidiRig {
 public:
  explicit LoopbackRig(LoopbackMode mode) : mode_(mode) {
    LoopbackInstall(mode, 2, 2);
    LoopbackSetClock(1000);
  }
  // Finishes work that is still queued, so that none of it is left over when the next test
  // installs its own loopback.
  ~LoopbackRig() override { LoopbackSettle(); }
  bool Deterministic() const override { return mode_ == LoopbackMode::Deterministic; }
  bool ControlsTime() const override { return true; }
  UINT OutputDevice() const override { return 1; }
  UINT InputDevice() const override { return 0; }
  // The expected count is ignored: once settled, everything has arrived, and surplus bytes are
  // returned too so that a test can notice them.
  Bytes WireBytes(std::size_t) override {
    LoopbackSettle();
    return Concat(LoopbackTakeWire(OutputDevice()));
  }
  void Inject(const std::vector<Bytes>& messages) override {
    LoopbackInject(InputDevice(), Concat(messages), LoopbackClock());
  }
  bool Await(CallbackRecorder& recorder,
             const std::function<bool(const std::vector<MidiEvent>&)>& done) override {
    LoopbackSettle();
    // A zero timeout is enough, because after settling no more events are due: the condition is
    // checked once and false is final.
    return recorder.WaitUntil(done, std::chrono::milliseconds(0));
  }
  void Settle() override { LoopbackSettle(); }

 private:
  LoopbackMode mode_;
};

class JackRig : public MidiRig {
 public:
  JackRig() {
    // The process id keeps test programs that run at the same time from asking one JACK server for
    // the same client name.
    instrument_ = JackInstrument::Connect("pwinstrument-" + std::to_string(getpid()));
    if (!instrument_) {
      problem_ = JackServerExpected() ? "JACK_DEFAULT_SERVER is set but no JACK server answers"
                                      : "no JACK server: set JACK_DEFAULT_SERVER and start jackd";
      return;
    }
    MidiSelectBackend(MidiBackendKind::Jack);
    auto system = CurrentMidiSystem();
    // The names cross over: what the services send out goes into the instrument's input port, and
    // the other way round below.
    output_ = find(system->outputs, instrument_->InputPortName());
    input_ = find(system->inputs, instrument_->OutputPortName());
    if (output_ < 0 || input_ < 0) problem_ = "the test instrument's ports are not among the JACK devices";
  }
  std::string Problem() const override { return problem_; }
  bool MustRun() const override { return JackServerExpected(); }
  // Meaningful only while Problem() is empty. After a failed setup output_ is still -1, which the
  // cast turns into the largest UINT.
  UINT OutputDevice() const override { return static_cast<UINT>(output_); }
  UINT InputDevice() const override { return static_cast<UINT>(input_); }
  Bytes WireBytes(std::size_t expected) override {
    // JACK gives no moment at which everything has surely arrived, so the number of bytes is what
    // ends the wait.
    Bytes bytes = instrument_->WaitForBytes(expected, kPatience);
    instrument_->ClearReceived();
    return bytes;
  }
  void Inject(const std::vector<Bytes>& messages) override {
    instrument_->Send(messages);
    instrument_->WaitUntilSent(kPatience);
  }
  bool Await(CallbackRecorder& recorder,
             const std::function<bool(const std::vector<MidiEvent>&)>& done) override {
    return recorder.WaitUntil(done, kPatience);
  }
  // Nothing is waited for, so a check that no further callback came sees only those that have
  // arrived by then.
  void Settle() override {}

 private:
  static int find(const std::vector<std::string>& names, const std::string& name) {
    for (std::size_t i = 0; i < names.size(); ++i)
      if (names[i] == name) return static_cast<int>(i);
    return -1;
  }

  std::unique_ptr<JackInstrument> instrument_;
  std::string problem_;
  int output_ = -1;
  int input_ = -1;
};

}  // namespace

// Static, because the services take a plain function address; the instance value carries the
// object.
void CallbackRecorder::Callback(HMIDI handle, UINT msg, DWORD_PTR instance, DWORD_PTR p1, DWORD_PTR p2) {
  auto* self = reinterpret_cast<CallbackRecorder*>(instance);
  MidiEvent event{handle, msg, p1, p2, {}, 0};
  // Only for these messages is p1 read as a header. Flags and bytes are copied now, since the
  // client may unprepare or reuse the buffer as soon as it hears of it.
  if (msg == MM_MIM_LONGDATA || msg == MM_MIM_LONGERROR || msg == MM_MOM_DONE) {
    const auto* header = reinterpret_cast<const MIDIHDR*>(p1);
    event.flags = header->dwFlags;
    if (msg != MM_MOM_DONE) event.data.assign(header->lpData, header->lpData + header->dwBytesRecorded);
  }
  std::lock_guard guard(self->lock_);
  self->events_.push_back(std::move(event));
  self->changed_.notify_all();
}

std::vector<MidiEvent> CallbackRecorder::Events() const {
  std::lock_guard guard(lock_);
  return events_;
}

std::vector<MidiEvent> CallbackRecorder::Of(UINT msg) const {
  std::lock_guard guard(lock_);
  std::vector<MidiEvent> found;
  for (const MidiEvent& e : events_)
    if (e.msg == msg) found.push_back(e);
  return found;
}

// The predicate must use the vector it is given. Events(), Of() and Count() lock the same
// non-recursive mutex and would deadlock. Events recorded before the call count as well, because
// the condition is tested before the first wait.
bool CallbackRecorder::WaitUntil(const std::function<bool(const std::vector<MidiEvent>&)>& done,
                                 std::chrono::milliseconds timeout) {
  std::unique_lock guard(lock_);
  return changed_.wait_for(guard, timeout, [&] { return done(events_); });
}

std::string RigName(RigKind kind) {
  switch (kind) {
    case RigKind::Deterministic:
      return "LoopbackDeterministic";
    case RigKind::Threaded:
      return "LoopbackThreaded";
    case RigKind::Jack:
      return "Jack";
  }
  return "?";
}

std::unique_ptr<MidiRig> MakeRig(RigKind kind) {
  switch (kind) {
    case RigKind::Deterministic:
      return std::make_unique<LoopbackRig>(LoopbackMode::Deterministic);
    case RigKind::Threaded:
      return std::make_unique<LoopbackRig>(LoopbackMode::Threaded);
    case RigKind::Jack:
      return std::make_unique<JackRig>();
  }
  return nullptr;
}

Bytes Concat(const std::vector<Bytes>& messages) {
  Bytes all;
  for (const Bytes& m : messages) all.insert(all.end(), m.begin(), m.end());
  return all;
}
