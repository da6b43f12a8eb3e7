// What the MIDI services need from a MIDI system: its ports, a way to send whole messages and a
// way to receive bytes. The services own the parsing, the buffers, the handles and the callbacks.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/mmsystem/mmsystem.h"

// The service calls in which a test may inject a failure.
enum class MidiCall {
  OutGetNumDevs,
  OutGetDevCaps,
  OutOpen,
  OutClose,
  OutPrepareHeader,
  OutUnprepareHeader,
  OutShortMsg,
  OutLongMsg,
  OutReset,
  InGetNumDevs,
  InGetDevCaps,
  InOpen,
  InClose,
  InPrepareHeader,
  InUnprepareHeader,
  InAddBuffer,
  InStart,
  InStop,
  InReset,
};

using MidiClock = std::chrono::steady_clock;

class MidiOutConnection {
 public:
  virtual ~MidiOutConnection() = default;
  // One complete message: a short message, a real-time byte or a SysEx from F0 to F7.
  // Called one at a time per handle: on its worker, or by reset and close for the short messages
  // still queued. May wait for room. False when the system refused it.
  virtual bool Send(std::span<const std::uint8_t> message) = 0;
};

// Bytes as they arrived, in pieces of any size, with their arrival time; called on a backend
// thread (or when the test pumps), one call at a time per connection.
using MidiInSink = std::function<void(std::span<const std::uint8_t> bytes, MidiClock::time_point when)>;

class MidiInConnection {
 public:
  // Destroying the connection stops delivery; when it returns, the sink is no longer called.
  virtual ~MidiInConnection() = default;
};

class MidiBackend {
 public:
  virtual ~MidiBackend() = default;
  virtual std::vector<std::string> OutputNames() = 0;
  virtual std::vector<std::string> InputNames() = 0;
  // nullptr when the port cannot be opened.
  virtual std::unique_ptr<MidiOutConnection> OpenOutput(unsigned device) = 0;
  virtual std::unique_ptr<MidiInConnection> OpenInput(unsigned device, MidiInSink sink) = 0;
  // True: each output handle has a thread of its own. False: work waits until the test pumps.
  virtual bool Threaded() const { return true; }
  virtual MidiClock::time_point Now() const { return MidiClock::now(); }
  // A failure a test asked for, or MMSYSERR_NOERROR.
  virtual MMRESULT InjectedFailure(MidiCall) { return MMSYSERR_NOERROR; }
};
