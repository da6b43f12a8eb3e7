// Both ports with the MIDI callbacks on the loopback's own threads, as with a real MIDI system:
// the ring and the buffers are handed between threads (a ThreadSanitizer case).
#include <gtest/gtest.h>

#include <vector>

#include "midi/input/TMidiInput.h"
#include "midi/output/TMidiOutput.h"
#include "platform/mmsystem/loopback.h"
#include "platform/os/messages.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(MidiPortsThreadedTest, WhatTheOutputSendsTheInputReceives) {
  LoopbackInstall(LoopbackMode::Threaded, 1, 1);
  TMidiOutput output(nullptr);
  TMidiInput input(nullptr);
  std::vector<Bytes> sysex;
  std::vector<Bytes> shorts;
  input.OnSysExInput = TSYSEXEVENT(
      [&](const std::uint8_t* data, std::int32_t size) { sysex.emplace_back(data, data + size); });
  input.OnShortInput = TSHORTEVENT([&](const TMidiEvent& e) {
    shorts.push_back({e.Status, e.Data1, e.Data2});
  });
  input.ShortInputEnabled = true;
  ASSERT_TRUE(input.Start());

  std::vector<Bytes> expected;
  for (int i = 0; i < 200; ++i) {
    const Bytes message = {0xF0, 0x41, 0x10, static_cast<std::uint8_t>(i & 0x7F), 0xF7};
    expected.push_back(message);
    output.SendLong(message.data(), static_cast<std::uint16_t>(message.size()));
    output.SendShort(0x90, 1, static_cast<std::uint8_t>(i & 0x7F), 0x40);
    LoopbackSettle();
    DispatchPostedMessages();
  }
  LoopbackSettle();
  DispatchPostedMessages();
  input.Stop();
  EXPECT_EQ(sysex, expected);
  EXPECT_EQ(shorts.size(), 200u);
  EXPECT_EQ(output.BuffersInFlight(), 0u);
}

}  // namespace
