/*
 * Holds the process-wide choice of MIDI backend together with the port lists read when it was
 * chosen. A selection is built completely before the lock is taken, then put in place as a shared
 * pointer to const, so callers keep a consistent snapshot even if another backend is selected
 * meanwhile. Without an explicit selection, CurrentMidiSystem makes one from the environment.
 */
#include "platform/mmsystem/backend_select.h"

#include <cstdlib>
#include <mutex>
#include <string_view>

#include "platform/mmsystem/loopback.h"
#include "platform/mmsystem/rtmidi_backend.h"

namespace {

struct Selection {
  std::mutex lock;
  std::shared_ptr<const MidiSystem> current;
};

Selection& selection() {
  // A local static is constructed on first use, and the language makes that safe across threads.
  static Selection instance;
  return instance;
}

template <class F>
std::vector<std::string> namesOrNone(F&& list) {
  try {
    return list();
  } catch (...) {
    return {};  // a MIDI system that fails has no ports
  }
}

std::shared_ptr<const MidiSystem> enumerate(std::shared_ptr<MidiBackend> backend) {
  auto system = std::make_shared<MidiSystem>();
  if (backend) {
    // Each direction is guarded on its own, so a failure listing outputs still leaves the inputs.
    system->outputs = namesOrNone([&] { return backend->OutputNames(); });
    system->inputs = namesOrNone([&] { return backend->InputNames(); });
  }
  system->backend = std::move(backend);
  return system;
}

}  // namespace

MidiBackendKind MidiBackendKindFromSetting(const char* value) {
  // Null, as getenv returns for an unset variable, must not reach the string_view constructor.
  // Matching is exact, so "ALSA" in capitals falls through to System.
  std::string_view v = value ? value : "";
  if (v == "loopback") return MidiBackendKind::Loopback;
  if (v == "alsa") return MidiBackendKind::Alsa;
  if (v == "jack") return MidiBackendKind::Jack;
  return MidiBackendKind::System;
}

std::shared_ptr<MidiBackend> MakeMidiBackend(MidiBackendKind kind) {
  switch (kind) {
    case MidiBackendKind::Loopback:
      return MakeLoopbackBackend(LoopbackMode::Threaded);
    case MidiBackendKind::Alsa:
      return MakeRtMidiBackend(RtMidiSystem::Alsa);
    case MidiBackendKind::Jack:
      return MakeRtMidiBackend(RtMidiSystem::Jack);
    case MidiBackendKind::System:
      break;
  }
  if (auto alsa = MakeRtMidiBackend(RtMidiSystem::Alsa); RtMidiBackendWorks(*alsa)) return alsa;
  return MakeRtMidiBackend(RtMidiSystem::Jack);
}

void MidiSelectBackend(std::shared_ptr<MidiBackend> backend) {
  auto system = enumerate(std::move(backend));
  Selection& s = selection();
  std::lock_guard guard(s.lock);
  s.current = std::move(system);
}

void MidiSelectBackend(MidiBackendKind kind) {
  MidiSelectBackend(MakeMidiBackend(kind));
}

std::shared_ptr<const MidiSystem> CurrentMidiSystem() {
  Selection& s = selection();
  {
    std::lock_guard guard(s.lock);
    if (s.current) return s.current;
  }
  auto system = enumerate(MakeMidiBackend(MidiBackendKindFromSetting(std::getenv("PW_MIDI_BACKEND"))));
  std::lock_guard guard(s.lock);
  // Enumeration ran unlocked, so another thread may have stored a system by now. The one already
  // there wins, and all callers share the same device numbers.
  if (!s.current) s.current = std::move(system);
  return s.current;
}
