// A buffer header's flags through its life (prepared, queued, done, unprepared): the same rules for
// inputs and outputs.
#pragma once

#include <mutex>

#include "platform/mmsystem/backend.h"
#include "platform/mmsystem/mmsystem.h"

// Each checks the header argument, then a failure a test injects for Call, then changes the flag
// under Lock, the lock that guards the device's header flags. Preparing a prepared header is
// allowed; a header still in the queue cannot be unprepared.
MMRESULT PrepareMidiHeader(MidiBackend& backend, MidiCall call, std::mutex& lock, MIDIHDR* header,
                           UINT headerSize);
MMRESULT UnprepareMidiHeader(MidiBackend& backend, MidiCall call, std::mutex& lock, MIDIHDR* header,
                             UINT headerSize);

// A prepared header that is not queued yet becomes queued and not done; the caller holds the lock
// of the device's header flags.
MMRESULT QueueMidiHeader(MIDIHDR* header);
// A queued header is handed back: done and no longer queued. The caller holds the same lock.
void MarkMidiHeaderDone(MIDIHDR* header);
