// A second JACK client standing in for an instrument in tests and benchmarks: its input port
// records every byte that reaches it, its output port sends what the test asks, in order.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

struct _jack_client;
struct _jack_port;

class JackInstrument {
 public:
  // nullptr when no JACK server answers (the server is never started from here).
  static std::unique_ptr<JackInstrument> Connect(const std::string& clientName);
  ~JackInstrument();
  JackInstrument(const JackInstrument&) = delete;
  JackInstrument& operator=(const JackInstrument&) = delete;

  // Full JACK names ("client:port"), as the MIDI services list them.
  std::string InputPortName() const;
  std::string OutputPortName() const;

  // Each message goes out as its own JACK event; one longer than a JACK buffer can carry is cut
  // into pieces that follow one another.
  void Send(const std::vector<std::vector<std::uint8_t>>& messages);
  // Waits until every message given to Send has been handed to JACK; false on timeout.
  bool WaitUntilSent(std::chrono::milliseconds timeout);
  // When the last piece so far was handed to JACK.
  std::chrono::steady_clock::time_point LastSendTime() const;

  // Waits until at least `count` bytes have arrived or the timeout passed; returns all so far.
  std::vector<std::uint8_t> WaitForBytes(std::size_t count, std::chrono::milliseconds timeout);
  std::vector<std::uint8_t> Received() const;
  // When the last bytes so far arrived.
  std::chrono::steady_clock::time_point LastReceiveTime() const;
  void ClearReceived();
  // Whether our input port has a connection (the service's output is wired to it).
  bool InputConnected() const;

 private:
  JackInstrument() = default;
  static int process(std::uint32_t frames, void* self);
  void receive(std::uint32_t frames);
  void transmit(std::uint32_t frames);

  _jack_client* client_ = nullptr;
  _jack_port* in_ = nullptr;
  _jack_port* out_ = nullptr;

  mutable std::mutex lock_;
  std::condition_variable changed_;
  std::vector<std::uint8_t> received_;
  std::deque<std::vector<std::uint8_t>> pending_;  // pieces, one JACK event each
  std::chrono::steady_clock::time_point lastSend_;
  std::chrono::steady_clock::time_point lastReceive_;
};

// For a test body: the instrument, or the test fails when the test script started a server
// (JACK_DEFAULT_SERVER is set) that cannot be reached, and is skipped when run by hand without one.
#define PW_CONNECT_JACK_INSTRUMENT(variable, name)                                               \
  auto variable = JackInstrument::Connect(name);                                                 \
  if (!variable) {                                                                               \
    if (JackServerExpected()) FAIL() << "JACK_DEFAULT_SERVER is set but no JACK server answers"; \
    GTEST_SKIP() << "no JACK server: set JACK_DEFAULT_SERVER and start jackd to run this test";  \
  }

bool JackServerExpected();
