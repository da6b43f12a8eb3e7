// MIDI over a JACK server (start one with the dummy driver and set JACK_DEFAULT_SERVER):
//   SysEx throughput through midiOutLongMsg against RtMidi sending the same bytes directly, in the
//   same run, printed as a ratio; and input latency from the instrument's send to our callback.
#include <benchmark/benchmark.h>
#include <rtmidi/RtMidi.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>

#include "platform/mmsystem/backend_select.h"
#include "platform/mmsystem/mmsystem.h"
#include "tests/support/jack_instrument/jack_instrument.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kPatience = std::chrono::seconds(30);
constexpr std::size_t kSysExSize = 64 * 1024;
constexpr std::size_t kRtMidiPiece = 4096;  // RtMidi's JACK ring holds 16 KiB: bigger messages are dropped

std::vector<std::uint8_t> sysex() {
  std::vector<std::uint8_t> bytes(kSysExSize, 0x55);
  bytes.front() = 0xF0;
  bytes.back() = 0xF7;
  return bytes;
}

struct Rig {
  std::unique_ptr<JackInstrument> instrument;
  int output = -1;
  int input = -1;
};

Rig& rig() {
  static Rig r = [] {
    Rig made;
    made.instrument = JackInstrument::Connect("pwbench-" + std::to_string(getpid()));
    if (!made.instrument) return made;
    MidiSelectBackend(MidiBackendKind::Jack);
    auto system = CurrentMidiSystem();
    for (std::size_t i = 0; i < system->outputs.size(); ++i)
      if (system->outputs[i] == made.instrument->InputPortName()) made.output = static_cast<int>(i);
    for (std::size_t i = 0; i < system->inputs.size(); ++i)
      if (system->inputs[i] == made.instrument->OutputPortName()) made.input = static_cast<int>(i);
    return made;
  }();
  return r;
}

bool ready(benchmark::State& state) {
  if (rig().instrument && rig().output >= 0 && rig().input >= 0) return true;
  state.SkipWithError("no JACK server with the bench instrument (set JACK_DEFAULT_SERVER)");
  return false;
}

// Sends one SysEx through the services and waits until the instrument has all of it.
double serviceSeconds(HMIDIOUT h, MIDIHDR& header, std::size_t bytes) {
  rig().instrument->ClearReceived();
  auto start = Clock::now();
  midiOutLongMsg(h, &header, sizeof(MIDIHDR));
  rig().instrument->WaitForBytes(bytes, kPatience);
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// RtMidi's own way: the pieces go into its ring as fast as it takes them. It drops what does not
// fit the JACK buffer, so this waits until nothing more arrives and counts what did.
struct DirectRun {
  double seconds = 0;
  std::size_t delivered = 0;
};

DirectRun rtmidiRun(RtMidiOut& out, const std::vector<std::uint8_t>& bytes) {
  rig().instrument->ClearReceived();
  auto start = Clock::now();
  for (std::size_t at = 0; at < bytes.size(); at += kRtMidiPiece)
    out.sendMessage(bytes.data() + at, std::min(kRtMidiPiece, bytes.size() - at));
  std::size_t seen = 0;
  for (;;) {
    std::size_t now = rig().instrument->WaitForBytes(bytes.size(), std::chrono::milliseconds(50)).size();
    if (now == seen || now >= bytes.size()) {
      seen = now;
      break;
    }
    seen = now;
  }
  return {std::chrono::duration<double>(rig().instrument->LastReceiveTime() - start).count(), seen};
}

void BM_SysExThroughputServicesVsRtMidi(benchmark::State& state) {
  if (!ready(state)) return;
  std::vector<std::uint8_t> bytes = sysex();
  HMIDIOUT h = 0;
  if (midiOutOpen(&h, rig().output, 0, 0, CALLBACK_NULL) != MMSYSERR_NOERROR) {
    state.SkipWithError("midiOutOpen failed");
    return;
  }
  MIDIHDR header;
  header.lpData = reinterpret_cast<char*>(bytes.data());
  header.dwBufferLength = static_cast<DWORD>(bytes.size());
  midiOutPrepareHeader(h, &header, sizeof(MIDIHDR));

  RtMidiOut direct(RtMidi::UNIX_JACK, "pwbench-direct");
  for (unsigned i = 0; i < direct.getPortCount(); ++i)
    if (direct.getPortName(i) == rig().instrument->InputPortName()) direct.openPort(i, "out");
  if (!direct.isPortOpen()) {
    state.SkipWithError("RtMidi cannot open the instrument's port");
    return;
  }

  double service = 0, rtmidi = 0;
  std::size_t delivered = 0;
  for (auto _ : state) {
    double s = serviceSeconds(h, header, bytes.size());
    DirectRun d = rtmidiRun(direct, bytes);
    service += s;
    rtmidi += d.seconds;
    delivered += d.delivered;
    state.SetIterationTime(s);
  }
  midiOutReset(h);
  midiOutClose(h);
  double n = static_cast<double>(state.iterations());
  state.counters["services_MB_per_s"] = n * bytes.size() / service / 1e6;
  double serviceRate = n * bytes.size() / service;
  double rtmidiRate = delivered / rtmidi;
  double deliveredShare = delivered / (n * bytes.size());
  state.counters["services_MB_per_s"] = serviceRate / 1e6;
  state.counters["rtmidi_MB_per_s"] = rtmidiRate / 1e6;
  state.counters["rtmidi_delivered"] = deliveredShare;
  state.counters["services_over_rtmidi"] = serviceRate / rtmidiRate;
  std::printf("SysEx throughput, services / RtMidi directly: %.3f (RtMidi delivered %.1f%% of the bytes)\n",
              serviceRate / rtmidiRate, 100 * deliveredShare);
}
BENCHMARK(BM_SysExThroughputServicesVsRtMidi)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

std::atomic<Clock::rep> lastCallback{0};

void latencyCallback(HMIDI, UINT msg, DWORD_PTR, DWORD_PTR, DWORD_PTR) {
  if (msg == MM_MIM_DATA) lastCallback.store(Clock::now().time_since_epoch().count());
}

void BM_InputLatencyInstrumentToCallback(benchmark::State& state) {
  if (!ready(state)) return;
  HMIDIIN h = 0;
  if (midiInOpen(&h, rig().input, reinterpret_cast<DWORD_PTR>(&latencyCallback), 0, CALLBACK_FUNCTION) !=
      MMSYSERR_NOERROR) {
    state.SkipWithError("midiInOpen failed");
    return;
  }
  midiInStart(h);
  double total = 0;
  for (auto _ : state) {
    lastCallback.store(0);
    rig().instrument->Send({{0x90, 0x3C, 0x7F}});
    rig().instrument->WaitUntilSent(kPatience);
    auto deadline = Clock::now() + kPatience;
    while (lastCallback.load() == 0 && Clock::now() < deadline) std::this_thread::yield();
    Clock::time_point got{Clock::duration(lastCallback.load())};
    double latency = std::chrono::duration<double>(got - rig().instrument->LastSendTime()).count();
    total += latency;
    state.SetIterationTime(latency);
  }
  midiInReset(h);
  midiInClose(h);
  state.counters["mean_latency_us"] = total / static_cast<double>(state.iterations()) * 1e6;
}
BENCHMARK(BM_InputLatencyInstrumentToCallback)
    ->UseManualTime()
    ->Iterations(200)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
