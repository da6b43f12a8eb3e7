// Which MIDI system the services use. The setting PW_MIDI_BACKEND picks it at the first MIDI call:
// "loopback" (in-process devices), "alsa" or "jack" (RtMidi over that API); unset, the system's
// real ports (ALSA, or JACK where ALSA is not there). Tests select one in code.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/mmsystem/backend.h"

enum class MidiBackendKind { Loopback, Alsa, Jack, System };

// The selected backend with its ports, enumerated once when it was selected: the device numbers.
struct MidiSystem {
  std::shared_ptr<MidiBackend> backend;
  std::vector<std::string> outputs;
  std::vector<std::string> inputs;
};

// The devices and opens that follow use the new backend; handles already open keep theirs.
void MidiSelectBackend(std::shared_ptr<MidiBackend> backend);
void MidiSelectBackend(MidiBackendKind kind);
MidiBackendKind MidiBackendKindFromSetting(const char* value);

std::shared_ptr<const MidiSystem> CurrentMidiSystem();

// Makes the backend of a kind; never throws (a backend that cannot start has no ports).
std::shared_ptr<MidiBackend> MakeMidiBackend(MidiBackendKind kind);
