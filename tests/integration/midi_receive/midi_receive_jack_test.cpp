// A bank received through a real JACK server: our output port sends the request, the test
// instrument answers with a real D-50 dump, and our input port hands every dump message over
// whole and in order.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

#include "midi/input/TMidiInput.h"
#include "midi/output/TMidiOutput.h"
#include "platform/mmsystem/backend_select.h"
#include "platform/os/messages.h"
#include "tests/support/jack_instrument/jack_instrument.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr auto kPatience = std::chrono::seconds(60);  // a guard against a hung test only
// The D-50's request for its whole patch memory: address 00 00 00, size 01 60 00 (28672 bytes in
// 64-byte messages), Roland checksum 0x1F.
const char* const kBankRequest =
    "F04100141100000001600"
    "01FF7";
// As many dump messages per JACK cycle as leave the port's buffers room: still many times faster
// than a D-50 on a MIDI cable (one 74-byte message every 24 ms).
constexpr std::size_t kMessagesPerCycle = 2;

std::vector<Bytes> DumpMessages() {
  const char* root = std::getenv("PW_SOURCE_DIR");
  std::ifstream file(std::string(root ? root : ".") + "/../shared/fixtures/sysex/roland-d50-testbank.syx",
                     std::ios::binary);
  const Bytes bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  std::vector<Bytes> messages;
  for (std::size_t at = 0; at < bytes.size();) {
    std::size_t end = at;
    while (end < bytes.size() && bytes[end] != 0xF7) ++end;
    messages.emplace_back(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                          bytes.begin() + static_cast<std::ptrdiff_t>(std::min(end + 1, bytes.size())));
    at = end + 1;
  }
  return messages;
}

TEST(MidiReceiveJackTest, TheInstrumentsBankDumpArrivesWholeAndInOrder) {
  PW_CONNECT_JACK_INSTRUMENT(instrument, "pwd50-" + std::to_string(getpid()));
  const std::vector<Bytes> dump = DumpMessages();
  ASSERT_EQ(dump.size(), 448u) << "the fixture is the D-50's 448 dump messages";

  MidiSelectBackend(MidiBackendKind::Jack);
  auto system = CurrentMidiSystem();
  const int outDevice = DeviceNamed(system->outputs, instrument->InputPortName());
  const int inDevice = DeviceNamed(system->inputs, instrument->OutputPortName());
  ASSERT_GE(outDevice, 0);
  ASSERT_GE(inDevice, 0);

  TMidiOutput output(nullptr);
  output.SetDeviceID(static_cast<std::int16_t>(outDevice));
  ASSERT_FALSE(output.Closed());
  TMidiInput input(nullptr);
  input.SetDeviceID(static_cast<std::uint16_t>(inDevice));
  ASSERT_FALSE(input.Closed());
  std::vector<Bytes> received;
  input.OnSysExInput = TSYSEXEVENT(
      [&](const std::uint8_t* data, std::int32_t size) { received.emplace_back(data, data + size); });
  ASSERT_TRUE(input.Start());

  // The instrument: it answers the request with its dump.
  Bytes request;
  std::thread answer([&] {
    request = instrument->WaitForBytes(13, kPatience);
    if (request.size() < 13) return;
    for (std::size_t at = 0; at < dump.size(); at += kMessagesPerCycle) {
      const auto first = dump.begin() + static_cast<std::ptrdiff_t>(at);
      instrument->Send(
          {first, first + static_cast<std::ptrdiff_t>(std::min(kMessagesPerCycle, dump.size() - at))});
      if (!instrument->WaitUntilSent(kPatience)) return;
    }
  });
  output.SendHexString(kBankRequest);

  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  while (received.size() < dump.size() && std::chrono::steady_clock::now() < deadline) {
    DispatchPostedMessages();
    std::this_thread::yield();
  }
  answer.join();
  input.Stop();
  DispatchPostedMessages();

  EXPECT_EQ(request, (Bytes{0xF0, 0x41, 0x00, 0x14, 0x11, 0x00, 0x00, 0x00, 0x01, 0x60, 0x00, 0x1F, 0xF7}));
  ASSERT_EQ(received.size(), dump.size());
  for (std::size_t i = 0; i < dump.size(); ++i) ASSERT_EQ(received[i], dump[i]) << "dump message " << i;
}

}  // namespace
