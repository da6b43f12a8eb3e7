// The user's real MIDI ports through RtMidi, over ALSA or JACK.
#pragma once

#include <memory>

#include "platform/mmsystem/backend.h"

enum class RtMidiSystem { Alsa, Jack };

// Never throws: a system that cannot be reached has no ports.
std::shared_ptr<MidiBackend> MakeRtMidiBackend(RtMidiSystem system);
// Whether the system answered when the backend was made.
bool RtMidiBackendWorks(const MidiBackend& backend);
