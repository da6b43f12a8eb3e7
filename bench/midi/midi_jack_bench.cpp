// MIDI over a JACK server (start one with the dummy driver and set JACK_DEFAULT_SERVER; bench/run
// does both):
//   SysEx send: a 64 KiB SysEx through midiOutLongMsg against raw RtMidi sending the same bytes in
//   4 KiB pieces, each piece only once the instrument has the one before, so that every byte
//   arrives. Both count the bytes the instrument received; a run that loses bytes says so and
//   gives no rate. The ratio is our time over RtMidi's.
//   Input latency: from the instrument's send to our callback, and to a raw RtMidi callback on
//   the same port: p50, p99 and the maximum; a message that never arrives is counted as lost,
//   never timed. The ratio is our p50 over RtMidi's.
#include <benchmark/benchmark.h>
#include <rtmidi/RtMidi.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

#include "bench/support/ratio.h"
#include "platform/mmsystem/backend_select.h"
#include "platform/mmsystem/mmsystem.h"
#include "tests/support/jack_instrument/jack_instrument.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kPatience = std::chrono::seconds(10);
constexpr auto kLatencyPatience = std::chrono::milliseconds(500);
constexpr std::size_t kSysExSize = 64 * 1024;
constexpr std::size_t kRtMidiPiece = 4096;  // RtMidi's JACK ring holds 16 KiB: bigger messages are dropped
constexpr int kLatencySamples = 200;

std::vector<std::uint8_t> SysEx() {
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

Rig& TheRig() {
  static Rig rig = [] {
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
  return rig;
}

bool Ready(benchmark::State& state) {
  if (TheRig().instrument && TheRig().output >= 0 && TheRig().input >= 0) return true;
  state.SkipWithError("no JACK server with the bench instrument (set JACK_DEFAULT_SERVER)");
  return false;
}

// One send: how long until the last byte arrived, and how many bytes did.
struct Delivery {
  double seconds = 0;
  std::size_t bytes = 0;
};

Delivery Measure(Clock::time_point start, std::size_t expected) {
  const std::size_t got = TheRig().instrument->WaitForBytes(expected, kPatience).size();
  return {std::chrono::duration<double>(TheRig().instrument->LastReceiveTime() - start).count(), got};
}

Delivery SendThroughServices(HMIDIOUT h, MIDIHDR& header, std::size_t bytes) {
  TheRig().instrument->ClearReceived();
  const auto start = Clock::now();
  midiOutLongMsg(h, &header, sizeof(MIDIHDR));
  return Measure(start, bytes);
}

Delivery SendThroughRtMidi(RtMidiOut& out, const std::vector<std::uint8_t>& bytes) {
  TheRig().instrument->ClearReceived();
  const auto start = Clock::now();
  for (std::size_t at = 0; at < bytes.size(); at += kRtMidiPiece) {
    const std::size_t piece = std::min(kRtMidiPiece, bytes.size() - at);
    out.sendMessage(bytes.data() + at, piece);
    if (TheRig().instrument->WaitForBytes(at + piece, kPatience).size() < at + piece) break;
  }
  return Measure(start, bytes.size());
}

void BM_SysExSendServicesVsPacedRtMidi(benchmark::State& state) {
  if (!Ready(state)) return;
  std::vector<std::uint8_t> bytes = SysEx();
  HMIDIOUT h = 0;
  if (midiOutOpen(&h, TheRig().output, 0, 0, CALLBACK_NULL) != MMSYSERR_NOERROR) {
    state.SkipWithError("midiOutOpen failed");
    return;
  }
  MIDIHDR header;
  header.lpData = reinterpret_cast<char*>(bytes.data());
  header.dwBufferLength = static_cast<DWORD>(bytes.size());
  midiOutPrepareHeader(h, &header, sizeof(MIDIHDR));

  RtMidiOut direct(RtMidi::UNIX_JACK, "pwbench-direct");
  for (unsigned i = 0; i < direct.getPortCount(); ++i)
    if (direct.getPortName(i) == TheRig().instrument->InputPortName()) direct.openPort(i, "out");
  if (!direct.isPortOpen()) {
    state.SkipWithError("RtMidi cannot open the instrument's port");
    return;
  }

  Delivery services, rtmidi;
  std::size_t sent = 0;
  for (auto _ : state) {
    const Delivery s = SendThroughServices(h, header, bytes.size());
    const Delivery r = SendThroughRtMidi(direct, bytes);
    services = {services.seconds + s.seconds, services.bytes + s.bytes};
    rtmidi = {rtmidi.seconds + r.seconds, rtmidi.bytes + r.bytes};
    sent += bytes.size();
    state.SetIterationTime(s.seconds);
  }
  midiOutReset(h);
  midiOutClose(h);
  state.counters["services_bytes"] = static_cast<double>(services.bytes);
  state.counters["rtmidi_bytes"] = static_cast<double>(rtmidi.bytes);
  if (services.bytes < sent || rtmidi.bytes < sent) {
    char why[160];
    std::snprintf(why, sizeof why, "bytes lost: services delivered %zu, RtMidi %zu of %zu; no rate",
                  services.bytes, rtmidi.bytes, sent);
    state.SkipWithError(why);
    return;
  }
  state.counters["services_MB_per_s"] = static_cast<double>(sent) / services.seconds / 1e6;
  state.counters["rtmidi_MB_per_s"] = static_cast<double>(sent) / rtmidi.seconds / 1e6;
  ReportRatio(state, services.seconds / rtmidi.seconds);
}
BENCHMARK(BM_SysExSendServicesVsPacedRtMidi)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

// When the last note-on arrived at a callback, as steady-clock ticks; 0 until then.
std::atomic<Clock::rep> lastArrival{0};

void ServicesCallback(HMIDI, UINT msg, DWORD_PTR, DWORD_PTR, DWORD_PTR) {
  if (msg == MM_MIM_DATA) lastArrival.store(Clock::now().time_since_epoch().count());
}

void RtMidiCallback(double, std::vector<unsigned char>* message, void*) {
  if (message && !message->empty() && (message->front() & 0xF0) == 0x90)
    lastArrival.store(Clock::now().time_since_epoch().count());
}

// Latencies in seconds, sorted, and how many notes never came.
struct Latencies {
  std::vector<double> seconds;
  int lost = 0;
  double At(double share) const {
    if (seconds.empty()) return 0;
    return seconds[std::min(seconds.size() - 1,
                            static_cast<std::size_t>(share * static_cast<double>(seconds.size())))];
  }
};

Latencies MeasureLatencies(int samples) {
  Latencies result;
  for (int i = 0; i < samples; ++i) {
    lastArrival.store(0);
    TheRig().instrument->Send({{0x90, 0x3C, 0x7F}});
    if (!TheRig().instrument->WaitUntilSent(kLatencyPatience)) {
      ++result.lost;
      continue;
    }
    const auto deadline = Clock::now() + kLatencyPatience;
    while (lastArrival.load() == 0 && Clock::now() < deadline) std::this_thread::yield();
    if (lastArrival.load() == 0) {
      ++result.lost;
      continue;
    }
    const Clock::time_point arrived{Clock::duration(lastArrival.load())};
    result.seconds.push_back(
        std::chrono::duration<double>(arrived - TheRig().instrument->LastSendTime()).count());
  }
  std::sort(result.seconds.begin(), result.seconds.end());
  return result;
}

void BM_InputLatencyServicesVsRtMidi(benchmark::State& state) {
  if (!Ready(state)) return;
  Latencies services, rtmidi;
  for (auto _ : state) {
    HMIDIIN h = 0;
    if (midiInOpen(&h, TheRig().input, reinterpret_cast<DWORD_PTR>(&ServicesCallback), 0,
                   CALLBACK_FUNCTION) != MMSYSERR_NOERROR) {
      state.SkipWithError("midiInOpen failed");
      return;
    }
    midiInStart(h);
    services = MeasureLatencies(kLatencySamples);
    midiInReset(h);
    midiInClose(h);

    RtMidiIn direct(RtMidi::UNIX_JACK, "pwbench-direct-in");
    for (unsigned i = 0; i < direct.getPortCount(); ++i)
      if (direct.getPortName(i) == TheRig().instrument->OutputPortName()) direct.openPort(i, "in");
    if (!direct.isPortOpen()) {
      state.SkipWithError("RtMidi cannot open the instrument's output port");
      return;
    }
    direct.setCallback(&RtMidiCallback);
    rtmidi = MeasureLatencies(kLatencySamples);
    direct.closePort();
    state.SetIterationTime(services.At(0.5));
  }
  state.counters["p50_us"] = services.At(0.5) * 1e6;
  state.counters["p99_us"] = services.At(0.99) * 1e6;
  state.counters["max_us"] = services.seconds.empty() ? 0 : services.seconds.back() * 1e6;
  state.counters["lost"] = services.lost;
  state.counters["rtmidi_p50_us"] = rtmidi.At(0.5) * 1e6;
  state.counters["rtmidi_p99_us"] = rtmidi.At(0.99) * 1e6;
  state.counters["rtmidi_lost"] = rtmidi.lost;
  if (rtmidi.At(0.5) > 0) ReportRatio(state, services.At(0.5) / rtmidi.At(0.5));
}
BENCHMARK(BM_InputLatencyServicesVsRtMidi)->UseManualTime()->Iterations(1)->Unit(benchmark::kMicrosecond);

}  // namespace
