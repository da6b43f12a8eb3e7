// What the contract tests run against: the deterministic loopback, the threaded loopback, or the
// real JACK server with a test instrument at the other end. The same test body works for all; the
// rig says how to wait and how to see the wire.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/mmsystem/mmsystem.h"

using Bytes = std::vector<std::uint8_t>;

// One callback as the service made it; for a buffer, its bytes and flags at that moment.
struct MidiEvent {
  HMIDI handle = 0;
  UINT msg = 0;
  DWORD_PTR p1 = 0;
  DWORD_PTR p2 = 0;
  Bytes data;
  DWORD flags = 0;
};

class CallbackRecorder {
 public:
  static void Callback(HMIDI handle, UINT msg, DWORD_PTR instance, DWORD_PTR p1, DWORD_PTR p2);
  DWORD_PTR Instance() { return reinterpret_cast<DWORD_PTR>(this); }
  DWORD_PTR Function() { return reinterpret_cast<DWORD_PTR>(&CallbackRecorder::Callback); }

  std::vector<MidiEvent> Events() const;
  std::vector<MidiEvent> Of(UINT msg) const;
  std::size_t Count(UINT msg) const { return Of(msg).size(); }
  // Waits until `done` holds for the events (the predicate runs under the recorder's lock).
  bool WaitUntil(const std::function<bool(const std::vector<MidiEvent>&)>& done,
                 std::chrono::milliseconds timeout);

 private:
  mutable std::mutex lock_;
  std::condition_variable changed_;
  std::vector<MidiEvent> events_;
};

enum class RigKind { Deterministic, Threaded, Jack };
std::string RigName(RigKind kind);

class MidiRig {
 public:
  virtual ~MidiRig() = default;
  // Empty when ready; otherwise why the rig cannot run (the test is then skipped or failed).
  virtual std::string Problem() const { return {}; }
  virtual bool MustRun() const { return false; }  // a problem fails the test instead of skipping
  virtual bool Deterministic() const { return false; }
  virtual bool ControlsTime() const { return false; }
  virtual UINT OutputDevice() const = 0;  // wired to what WireBytes shows
  virtual UINT InputDevice() const = 0;   // fed by Inject
  // Lets what was sent so far arrive, then returns the wire bytes (at least `expected` where the
  // rig cannot know when everything arrived) and forgets them.
  virtual Bytes WireBytes(std::size_t expected) = 0;
  // Messages arriving at the input device, in order, each as the sender put it on the wire.
  virtual void Inject(const std::vector<Bytes>& messages) = 0;
  // Lets everything sent or injected so far be handled, then checks `done`.
  virtual bool Await(CallbackRecorder& recorder,
                     const std::function<bool(const std::vector<MidiEvent>&)>& done) = 0;
  virtual void Settle() = 0;
};

std::unique_ptr<MidiRig> MakeRig(RigKind kind);
Bytes Concat(const std::vector<Bytes>& messages);
