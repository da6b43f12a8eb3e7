// What the MIDI port tests share: the deterministic loopback, delivery of everything pending
// (callbacks and posted notices), a fixture that owns one port, and a recorder of the trace
// lines the ports write.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "midi/shared/shared_memory.h"
#include "midi/trace/midi_trace.h"
#include "platform/mmsystem/loopback.h"

// Runs the loopback's pending callbacks and the notices they post until nothing is left.
void DeliverAll();

// The messages output Device has sent, once everything pending was delivered.
std::vector<std::vector<std::uint8_t>> TakeWire(unsigned device = 0);

// One port of type PortType over the deterministic loopback (two devices each way), made on first
// use. Destroying it at the end must hand every shared block back.
template <class PortType>
class LoopbackPortTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LoopbackInstall(LoopbackMode::Deterministic, 2, 2);
    blocksBefore = SharedBlocksInUse();
  }
  void TearDown() override {
    port.reset();
    DeliverAll();
    EXPECT_EQ(SharedBlocksInUse(), blocksBefore) << "a shared block was left behind";
  }
  PortType& Port() {
    if (!port) port = std::make_unique<PortType>(nullptr);
    return *port;
  }

  std::size_t blocksBefore = 0;
  std::unique_ptr<PortType> port;
};

// Records every trace line while it lives.
class TraceRecorder {
 public:
  TraceRecorder();
  ~TraceRecorder();
  TraceRecorder(const TraceRecorder&) = delete;
  TraceRecorder& operator=(const TraceRecorder&) = delete;

  std::vector<std::string> Take();
  const std::vector<std::string>& Lines() const { return lines_; }
  // Lines that are exactly Text.
  int Count(const std::string& text) const;

 private:
  std::vector<std::string> lines_;
};
