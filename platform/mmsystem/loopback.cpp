/*
 * A MIDI backend held in memory, where what an output sends comes back at the input with the same
 * device number. Send records the message through Wire, which passes it to Arrive; a task on the
 * delivery queue then calls the sinks open on that device. One mutex guards the names, clock,
 * failures, sinks and wire records, and it is released before a sink runs. The hooks at the end
 * reach the loopback through a shared pointer set by MakeLoopbackBackend, so that must run before
 * a hook that uses it.
 */
#include "platform/mmsystem/loopback.h"

#include <map>
#include <mutex>
#include <utility>

#include "platform/mmsystem/backend_select.h"
#include "platform/mmsystem/serial_queue.h"

namespace {

class Loopback;

// Keeps one sink registered for as long as it lives; the shared owner keeps the loopback alive
// until the destructor has taken the sink out again.
class LoopbackInput : public MidiInConnection {
 public:
  LoopbackInput(std::shared_ptr<Loopback> owner, unsigned device, int id)
      : owner_(owner), device_(device), id_(id) {}
  ~LoopbackInput() override;

 private:
  std::shared_ptr<Loopback> owner_;
  unsigned device_;
  int id_;
};

class Loopback : public MidiBackend, public std::enable_shared_from_this<Loopback> {
 public:
  explicit Loopback(LoopbackMode mode) : mode_(mode), delivery_(mode == LoopbackMode::Threaded) {
    for (unsigned k = 1; k <= 2; ++k) {
      outputs_.push_back("Loopback Out " + std::to_string(k));
      inputs_.push_back("Loopback In " + std::to_string(k));
    }
  }

  std::vector<std::string> OutputNames() override {
    std::lock_guard guard(lock_);
    return outputs_;
  }
  std::vector<std::string> InputNames() override {
    std::lock_guard guard(lock_);
    return inputs_;
  }
  bool Threaded() const override { return mode_ == LoopbackMode::Threaded; }
  MidiClock::time_point Now() const override {
    std::lock_guard guard(lock_);
    return at(clockMs_);
  }

  // The count drops after the failure is found, so times = 2 gives the code twice and the third
  // call gets MMSYSERR_NOERROR; a count of 0 still fails once. The code is copied first because
  // the erase destroys the entry.
  MMRESULT InjectedFailure(MidiCall call) override {
    std::lock_guard guard(lock_);
    auto it = failures_.find(call);
    if (it == failures_.end()) return MMSYSERR_NOERROR;
    MMRESULT code = it->second.code;
    if (--it->second.times <= 0) failures_.erase(it);
    return code;
  }

  std::unique_ptr<MidiOutConnection> OpenOutput(unsigned device) override;

  std::unique_ptr<MidiInConnection> OpenInput(unsigned device, MidiInSink sink) override {
    std::lock_guard guard(lock_);
    if (failPortOpen_) return nullptr;
    // Ids count up and are not reused, so closing one connection cannot remove the sink of another
    // on the same device.
    int id = nextSinkId_++;
    sinks_[device][id] = std::make_shared<MidiInSink>(std::move(sink));
    return std::make_unique<LoopbackInput>(shared_from_this(), device, id);
  }

  // A delivery that has already copied the sink may still call it after this returns, so a sink
  // must cope with a late call, as the one in midiInOpen does with its weak pointer and closed
  // flag.
  void CloseInput(unsigned device, int id) {
    std::lock_guard guard(lock_);
    sinks_[device].erase(id);
  }

  void SetPorts(std::vector<std::string> outputs, std::vector<std::string> inputs) {
    std::lock_guard guard(lock_);
    outputs_ = std::move(outputs);
    inputs_ = std::move(inputs);
  }
  void SetClock(DWORD ms) {
    std::lock_guard guard(lock_);
    clockMs_ = ms;
  }
  DWORD Clock() const {
    std::lock_guard guard(lock_);
    return clockMs_;
  }
  void Fail(MidiCall call, MMRESULT code, int times) {
    std::lock_guard guard(lock_);
    failures_[call] = {code, times};
  }
  void FailPortOpen(bool fail) {
    std::lock_guard guard(lock_);
    failPortOpen_ = fail;
  }

  // Delivered in order through the one delivery queue, on its thread or when pumped.
  void Arrive(unsigned device, std::vector<std::uint8_t> bytes, DWORD atMs) {
    // Weak: the last owner must never be a task on the delivery thread, which would join itself.
    std::weak_ptr<Loopback> self = weak_from_this();
    delivery_.Post([self, device, bytes = std::move(bytes), atMs] {
      if (auto loopback = self.lock()) loopback->deliver(device, bytes, atMs);
    });
  }

  // The echo carries the clock at sending, not at delivery: a message sent at 100 and pumped after
  // the clock moves to 250 arrives stamped 100.
  void Wire(unsigned device, std::span<const std::uint8_t> message) {
    DWORD now = 0;
    {
      std::lock_guard guard(lock_);
      wire_[device].emplace_back(message.begin(), message.end());
      now = clockMs_;
    }
    Arrive(device, {message.begin(), message.end()}, now);
  }

  std::vector<std::vector<std::uint8_t>> TakeWire(unsigned device) {
    std::lock_guard guard(lock_);
    return std::exchange(wire_[device], {});
  }

 private:
  struct Failure {
    MMRESULT code;
    int times;
  };

  static MidiClock::time_point at(DWORD ms) { return MidiClock::time_point(std::chrono::milliseconds(ms)); }

  // Sinks are copied under the lock and called without it. midiInStart holds its gate while Now
  // takes this lock, and its sink takes that gate, so calling sinks with the lock held could
  // deadlock. The shared pointers keep a sink alive if its input closes meanwhile.
  void deliver(unsigned device, const std::vector<std::uint8_t>& bytes, DWORD atMs) {
    std::vector<std::shared_ptr<MidiInSink>> targets;
    {
      std::lock_guard guard(lock_);
      for (auto& [id, sink] : sinks_[device]) targets.push_back(sink);
    }
    for (auto& sink : targets) (*sink)(bytes, at(atMs));
  }

  LoopbackMode mode_;
  mutable std::mutex lock_;
  std::vector<std::string> outputs_;
  std::vector<std::string> inputs_;
  DWORD clockMs_ = 0;
  std::map<MidiCall, Failure> failures_;
  bool failPortOpen_ = false;
  int nextSinkId_ = 1;
  std::map<unsigned, std::map<int, std::shared_ptr<MidiInSink>>> sinks_;
  std::map<unsigned, std::vector<std::vector<std::uint8_t>>> wire_;
  SerialQueue delivery_;
};

class LoopbackOutput : public MidiOutConnection {
 public:
  LoopbackOutput(std::shared_ptr<Loopback> owner, unsigned device)
      : owner_(std::move(owner)), device_(device) {}
  bool Send(std::span<const std::uint8_t> message) override {
    owner_->Wire(device_, message);
    return true;
  }

 private:
  std::shared_ptr<Loopback> owner_;
  unsigned device_;
};

LoopbackInput::~LoopbackInput() {
  owner_->CloseInput(device_, id_);
}

std::unique_ptr<MidiOutConnection> Loopback::OpenOutput(unsigned device) {
  std::lock_guard guard(lock_);
  if (failPortOpen_) return nullptr;
  return std::make_unique<LoopbackOutput>(shared_from_this(), device);
}

std::mutex installedLock;
std::shared_ptr<Loopback> installedLoopback;

// Returns its own reference, so a hook in progress keeps its loopback even if another is installed
// meanwhile.
std::shared_ptr<Loopback> installed() {
  std::lock_guard guard(installedLock);
  return installedLoopback;
}

}  // namespace

std::shared_ptr<MidiBackend> MakeLoopbackBackend(LoopbackMode mode) {
  auto loopback = std::make_shared<Loopback>(mode);
  std::lock_guard guard(installedLock);
  installedLoopback = loopback;
  return loopback;
}

void LoopbackInstall(LoopbackMode mode, unsigned outputs, unsigned inputs) {
  auto backend = MakeLoopbackBackend(mode);
  std::vector<std::string> outNames, inNames;
  for (unsigned k = 1; k <= outputs; ++k) outNames.push_back("Loopback Out " + std::to_string(k));
  for (unsigned k = 1; k <= inputs; ++k) inNames.push_back("Loopback In " + std::to_string(k));
  // The names are set before the backend is selected, so it is handed over with its final ports; a
  // count of 0 gives an empty list.
  installed()->SetPorts(outNames, inNames);
  MidiSelectBackend(backend);
}

void LoopbackSetPorts(std::vector<std::string> outputs, std::vector<std::string> inputs) {
  auto loopback = installed();
  loopback->SetPorts(std::move(outputs), std::move(inputs));
  MidiSelectBackend(loopback);  // the device numbers are made again
}

void LoopbackSetClock(DWORD ms) {
  installed()->SetClock(ms);
}
DWORD LoopbackClock() {
  return installed()->Clock();
}

// With an input started at clock 1000, bytes injected at 1250 are stamped 250 ms; at 900 they are
// stamped 0, as msSinceStart does not go below zero.
void LoopbackInject(unsigned device, std::vector<std::uint8_t> bytes, DWORD atMs) {
  auto loopback = installed();
  loopback->SetClock(atMs);
  loopback->Arrive(device, std::move(bytes), atMs);
}

std::vector<std::vector<std::uint8_t>> LoopbackTakeWire(unsigned device) {
  return installed()->TakeWire(device);
}

void LoopbackFail(MidiCall call, MMRESULT code, int times) {
  installed()->Fail(call, code, times);
}
void LoopbackFailPortOpen(bool fail) {
  installed()->FailPortOpen(fail);
}

int LoopbackPump() {
  return RunPumpedTasks();
}
void LoopbackSettle() {
  WaitUntilMidiIdle();
}
