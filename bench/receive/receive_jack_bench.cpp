// Receiving the D-50's bank through a JACK server (start one with the dummy driver and set
// JACK_DEFAULT_SERVER; PW_BIN_DIR names the folder of PWUSER.INI, PW_SOURCE_DIR the source tree):
// the 448 request-and-answer rounds of the bank request, against the instrument sending the same
// 448 messages unasked, in the same run, printed as a ratio.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "app/receive/reception.h"
#include "app/receive/reception_port.h"
#include "core/banktype/TSET.h"
#include "core/banktype/TSLIST.h"
#include "core/banktype/banktype_file.h"
#include "midi/input/TMidiInput.h"
#include "midi/output/TMidiOutput.h"
#include "midi/output/sysex_send.h"
#include "platform/mmsystem/backend_select.h"
#include "platform/os/messages.h"
#include "tests/support/jack_instrument/jack_instrument.h"
#include "tests/support/sysex_fixtures/sysex_fixtures.h"

namespace {

using Clock = std::chrono::steady_clock;
using Bytes = std::vector<std::uint8_t>;
constexpr auto kPatience = std::chrono::seconds(60);

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : ".";
}

struct Rig {
  Rig();
  std::unique_ptr<JackInstrument> instrument;
  TSLIST types;
  const TSET* d50 = nullptr;
  std::vector<Bytes> dump;
  std::unique_ptr<TMidiOutput> output;
  std::unique_ptr<TMidiInput> input;
  int outDevice = -1;
};

Rig::Rig() {
  Rig& made = *this;
  {
    made.instrument = JackInstrument::Connect("pwrecbench-" + std::to_string(getpid()));
    if (!made.instrument) return;
    LoadBankTypes(Env("PW_BIN_DIR") + "/PWUSER.INI", made.types);
    for (int i = 0; i < made.types.Count(); ++i)
      if (made.types.Objects(i)->Name == "Roland D-50 patches") made.d50 = made.types.Objects(i);
    made.dump = SplitSysExMessages(SysExFixtureBytes("roland-d50-testbank.syx"));
    MidiSelectBackend(MidiBackendKind::Jack);
    auto system = CurrentMidiSystem();
    int inDevice = -1;
    for (std::size_t i = 0; i < system->outputs.size(); ++i)
      if (system->outputs[i] == made.instrument->InputPortName()) made.outDevice = static_cast<int>(i);
    for (std::size_t i = 0; i < system->inputs.size(); ++i)
      if (system->inputs[i] == made.instrument->OutputPortName()) inDevice = static_cast<int>(i);
    if (made.outDevice < 0 || inDevice < 0) return;
    made.output = std::make_unique<TMidiOutput>(nullptr);
    made.output->SetDeviceID(static_cast<std::int16_t>(made.outDevice));
    made.input = std::make_unique<TMidiInput>(nullptr);
    made.input->SetDeviceID(static_cast<std::uint16_t>(inDevice));
  }
}

Rig& rig() {
  static Rig r;
  return r;
}

bool ready(benchmark::State& state) {
  if (rig().input && rig().d50 && rig().dump.size() == 448) return true;
  state.SkipWithError(
      "no JACK server, PWUSER.INI or D-50 fixture (set JACK_DEFAULT_SERVER, PW_BIN_DIR, PW_SOURCE_DIR)");
  return false;
}

// One whole bank into a new reception; with Ask the bank request starts it and each answer
// brings the next request, otherwise the instrument sends the dump unasked.
double receiveSeconds(bool ask) {
  Rig& r = rig();
  Reception reception(*r.d50);
  PortReceptionOutput answers(*r.output, *r.d50, static_cast<std::uint16_t>(r.outDevice));
  r.input->OnSysExInput = TSYSEXEVENT([&](const std::uint8_t* data, std::int32_t size) {
    reception.Receive({data, static_cast<std::size_t>(size)}, &answers);
  });
  r.input->Start();
  const auto start = Clock::now();
  if (ask) {
    std::vector<InstrumentStep> script;
    for (const Bytes& m : r.dump)
      script.push_back({"F0410c1411" + HexPairs({m[5], m[6], m[7]}) + "000040", {m}});
    r.instrument->Play(script);
    r.instrument->SetEventsPerCycle(0);
    answers.SendRequest(*reception.BeginRequest(r.d50->BankRequestTemplate));
  } else {
    r.instrument->Play({});
    r.instrument->SetEventsPerCycle(2);  // as fast as the input buffers take them back
    r.instrument->Send(r.dump);
  }
  const auto deadline = start + kPatience;
  while (reception.AcceptedCount() < 448 && Clock::now() < deadline) {
    DispatchPostedMessages();
    std::this_thread::yield();
  }
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  r.input->Stop();
  r.input->OnSysExInput = TSYSEXEVENT();
  DispatchPostedMessages();
  return reception.SoundCount() == 64 ? seconds : -1;
}

void BM_D50BankRequestedVsUnasked(benchmark::State& state) {
  if (!ready(state)) return;
  double asked = 0, unasked = 0;
  for (auto _ : state) {
    const double a = receiveSeconds(true);
    const double u = receiveSeconds(false);
    if (a < 0 || u < 0) {
      state.SkipWithError("a bank did not arrive whole");
      return;
    }
    asked += a;
    unasked += u;
    state.SetIterationTime(a);
  }
  state.counters["requested_ms"] = asked / static_cast<double>(state.iterations()) * 1e3;
  state.counters["unasked_ms"] = unasked / static_cast<double>(state.iterations()) * 1e3;
  state.counters["requested_over_unasked"] = asked / unasked;
  std::printf("D-50 bank, 448 request-and-answer rounds / the same 448 messages unasked: %.2f\n",
              asked / unasked);
}
BENCHMARK(BM_D50BankRequestedVsUnasked)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
