// A bank window sending its bank through a real JACK server to test instruments: Direct send
// delivers the imported D-50 bank exactly as the instrument's own dump, on the global device or on
// the type's own, and "Create MIDI file and send" plays the file's SysEx in order and on time.
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "core/banktype/TSET.h"
#include "core/settings/TGLOBAL.h"
#include "midi/player/midi_file_reader.h"
#include "midi/ports/system_ports.h"
#include "platform/mmsystem/backend_select.h"
#include "tests/app/bank/bank_commands_support.h"
#include "tests/support/jack_instrument/jack_instrument.h"

namespace {

using namespace banktest;
using Clock = std::chrono::steady_clock;
using BankSendJackTest = BankCommandsFixture;

constexpr auto kPatience = std::chrono::seconds(60);  // a guard against a hung test only
constexpr const char* kD50 = "Roland D-50 patches";

void UseOutput(int device) {
  GlobalSettings = std::make_unique<TGLOBAL>();
  GlobalSettings->SetMidiOut(std::make_unique<MidiOutputPort>());
  GlobalSettings->OutDeviceIndex = static_cast<std::uint16_t>(device);
  GlobalSettings->OutPort()->SetDevice(static_cast<std::uint16_t>(device));
}

TEST_F(BankSendJackTest, DirectSendDeliversTheBankOnTheTypesDevice) {
  const std::string pid = std::to_string(getpid());
  PW_CONNECT_JACK_INSTRUMENT(global, "pwbank-global-" + pid);
  PW_CONNECT_JACK_INSTRUMENT(other, "pwbank-other-" + pid);
  MidiSelectBackend(MidiBackendKind::Jack);
  const auto system = CurrentMidiSystem();
  const int globalDevice = DeviceNamed(system->outputs, global->InputPortName());
  const int otherDevice = DeviceNamed(system->outputs, other->InputPortName());
  ASSERT_GE(globalDevice, 0);
  ASSERT_GE(otherDevice, 0);
  UseOutput(globalDevice);
  const Bytes dump = FileBytes(SysExFixture("roland-d50-testbank.syx"));
  TSET* d50 = Shipped(kD50);
  TFBank* bank = Imported(d50, "D-50 DT1 SysEx file", SysExFixture("roland-d50-testbank.syx"));
  ASSERT_EQ(SoundsIn(bank->SoundList.get()), 64);

  bank->DirectSendClick(nullptr);  // "This command will overwrite ..." answered "Return"
  ASSERT_EQ(Confirm->Requests.size(), 1u);
  EXPECT_EQ(Confirm->Requests[0].Message, "This command will overwrite every sounds in your device");
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_TRUE(global->Received().empty()) << "a refused question sends nothing";

  Confirm->Answer = ConfirmDialog::kConfirmResult;
  struct Case {
    std::int16_t OutputDevice;  // the type's; -1: the global one
    JackInstrument* Reached;
    JackInstrument* Silent;
  } cases[] = {{-1, global.get(), other.get()},
               {static_cast<std::int16_t>(otherDevice), other.get(), global.get()}};
  for (const Case& c : cases) {
    global->ClearReceived();
    other->ClearReceived();
    d50->OutputDevice = c.OutputDevice;
    bank->DirectSendClick(nullptr);
    const Bytes received = c.Reached->WaitForBytes(dump.size(), kPatience);
    EXPECT_EQ(received.size(), dump.size()) << "OutputDevice " << c.OutputDevice;
    EXPECT_TRUE(received == dump) << "the instrument's own dump, byte for byte";
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_TRUE(c.Silent->Received().empty()) << "OutputDevice " << c.OutputDevice;
    EXPECT_FALSE(FMessage().Visible());
  }
  EXPECT_EQ(OutputOf(*GlobalSettings)->DeviceID(), otherDevice)
      << "the port stays on the device a send chose";
  GlobalSettings.reset();
}

// The arrivals are watched from another thread while the player holds the GUI thread.
TEST_F(BankSendJackTest, TheMidiFileIsPlayedInOrderAndNeverEarly) {
  PW_CONNECT_JACK_INSTRUMENT(instrument, "pwbank-player-" + std::to_string(getpid()));
  MidiSelectBackend(MidiBackendKind::Jack);
  const int device = DeviceNamed(CurrentMidiSystem()->outputs, instrument->InputPortName());
  ASSERT_GE(device, 0);
  UseOutput(device);
  TSET* d50 = Shipped(kD50);
  d50->MessageDelay = 5;  // 6.5 ms between messages: the whole bank in three seconds
  TFBank* bank = Imported(d50, "D-50 DT1 SysEx file", SysExFixture("roland-d50-testbank.syx"));
  Confirm->Answer = ConfirmDialog::kConfirmResult;
  const std::string file = Files.File("Pwsend.Mid");
  Choose(file);

  std::atomic<bool> playing = true;
  std::vector<std::pair<Clock::time_point, std::size_t>> arrivals;  // when the count grew, to what
  std::thread watch([&] {
    std::size_t seen = 0;
    while (playing) {
      const std::size_t now = instrument->Received().size();
      if (now != seen) arrivals.emplace_back(Clock::now(), seen = now);
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
  });
  const Clock::time_point start = Clock::now();  // the play starts later, never earlier
  bank->SendMidifileClick(nullptr);
  instrument->WaitForBytes(FileBytes(SysExFixture("roland-d50-testbank.syx")).size(), kPatience);
  playing = false;
  watch.join();
  EXPECT_EQ(LastDialog().title, "Save as MIDI file ...");
  EXPECT_EQ(LastDialog().fileName, "Pwsend.Mid");
  EXPECT_FALSE(FMessage().Visible());

  const MidiFileContents contents = ReadMidiFile(FileBytes(file));  // the file stays on disk
  Bytes expected;
  std::vector<std::size_t> ends;
  std::vector<std::uint64_t> dues;
  for (const MidiFileEvent& event : contents.Events) {
    if (!event.SysEx) continue;
    expected.insert(expected.end(), event.Bytes.begin(), event.Bytes.end());
    ends.push_back(expected.size());
    dues.push_back(event.TimeUs);
  }
  ASSERT_EQ(ends.size(), 448u);
  EXPECT_TRUE(instrument->Received() == expected) << "every SysEx body, in order";
  ASSERT_FALSE(arrivals.empty());

  // Times from the command's start: the lateness includes writing the file and the JACK period
  // (5.3 ms) in which the instrument sees its input. The player rounds to whole milliseconds.
  double largest = 0, smallest = 1e12, sum = 0;
  std::size_t next = 0;
  for (std::size_t k = 0; k < ends.size(); ++k) {
    while (next < arrivals.size() && arrivals[next].second < ends[k]) ++next;
    ASSERT_LT(next, arrivals.size()) << "message " << k << " never arrived";
    const double arrivedUs = std::chrono::duration<double, std::micro>(arrivals[next].first - start).count();
    const double lateUs = arrivedUs - static_cast<double>(dues[k]);
    EXPECT_GT(lateUs, -1000.0) << "message " << k << " came before its time";
    largest = std::max(largest, lateUs);
    smallest = std::min(smallest, lateUs);
    sum += lateUs;
  }
  std::printf("lateness: largest %.2f ms, mean %.2f ms, spread %.2f ms over %zu messages\n", largest / 1000,
              sum / 1000 / static_cast<double>(ends.size()), (largest - smallest) / 1000, ends.size());
  GlobalSettings.reset();
}

}  // namespace
