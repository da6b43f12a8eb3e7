// A second JACK client standing in for an instrument in tests and benchmarks: its input port
// records every byte that reaches it, its output port sends what the test asks, in order. Given a
// script, it answers as an instrument does: each step waits for a message and sends its answer
// from the JACK cycle in which the message arrived, so tests never poll it.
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

// One step of a script: once a complete SysEx message arrives whose first bytes match When (hex
// digit pairs; 'c' matches any nibble, as a channel digit does), the instrument sends Answer.
// "Send the next one only after this reply" is a step whose When is the reply.
struct InstrumentStep {
  std::string When;
  std::vector<std::vector<std::uint8_t>> Answer;
};

// Whether Message starts with the bytes Pattern stands for.
bool MatchesPattern(const std::string& pattern, const std::vector<std::uint8_t>& message);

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
  // Each item goes out as one JACK event just as it stands (real-time bytes inside a SysEx, a
  // SysEx in pieces of the caller's choosing).
  void SendEvents(const std::vector<std::vector<std::uint8_t>>& events);

  // Plays Script from the start: the steps in order, each waiting for its message; messages that
  // match no waiting step are only recorded. Replaces a script still under way.
  void Play(std::vector<InstrumentStep> script);
  // Steps whose answers have gone to JACK's queue so far.
  std::size_t StepsPlayed() const;
  // The complete SysEx messages received so far (real-time bytes left out), and how many match.
  std::vector<std::vector<std::uint8_t>> ReceivedMessages() const;
  std::size_t CountReceived(const std::string& pattern) const;

  // At most this many events go out in one JACK cycle (0: as many as a buffer takes), as a
  // slower wire would pace them; the receiving side keeps running meanwhile.
  void SetEventsPerCycle(std::size_t count);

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
  void takeByte(std::uint8_t byte);
  void queueMessages(const std::vector<std::vector<std::uint8_t>>& messages);

  _jack_client* client_ = nullptr;
  _jack_port* in_ = nullptr;
  _jack_port* out_ = nullptr;

  mutable std::mutex lock_;
  std::condition_variable changed_;
  std::vector<std::uint8_t> received_;
  std::deque<std::vector<std::uint8_t>> pending_;  // pieces, one JACK event each
  std::chrono::steady_clock::time_point lastSend_;
  std::chrono::steady_clock::time_point lastReceive_;
  std::vector<std::uint8_t> message_;  // the SysEx arriving now
  bool inSysEx_ = false;
  std::vector<std::vector<std::uint8_t>> messages_;
  std::vector<InstrumentStep> script_;
  std::size_t step_ = 0;
  std::size_t eventsPerCycle_ = 0;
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

// The place of the port called Name in a MIDI system's device list (the program's device number);
// -1 when no port has that name.
int DeviceNamed(const std::vector<std::string>& names, const std::string& name);
