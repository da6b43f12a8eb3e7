#include "platform/mmsystem/header_flags.h"

#include "platform/mmsystem/handle_table.h"

MMRESULT PrepareMidiHeader(MidiBackend& backend, MidiCall call, std::mutex& lock, MIDIHDR* header,
                           UINT headerSize) {
  if (!ValidMidiHeader(header, headerSize)) return MMSYSERR_INVALPARAM;
  if (MMRESULT failure = backend.InjectedFailure(call)) return failure;
  std::lock_guard guard(lock);
  header->dwFlags |= MHDR_PREPARED;
  return MMSYSERR_NOERROR;
}

MMRESULT UnprepareMidiHeader(MidiBackend& backend, MidiCall call, std::mutex& lock, MIDIHDR* header,
                             UINT headerSize) {
  if (!ValidMidiHeader(header, headerSize)) return MMSYSERR_INVALPARAM;
  if (MMRESULT failure = backend.InjectedFailure(call)) return failure;
  std::lock_guard guard(lock);
  if (header->dwFlags & MHDR_INQUEUE) return MIDIERR_STILLPLAYING;
  header->dwFlags &= ~MHDR_PREPARED;
  return MMSYSERR_NOERROR;
}

MMRESULT QueueMidiHeader(MIDIHDR* header) {
  if (!(header->dwFlags & MHDR_PREPARED)) return MIDIERR_UNPREPARED;
  if (header->dwFlags & MHDR_INQUEUE) return MIDIERR_STILLPLAYING;
  header->dwFlags = (header->dwFlags & ~MHDR_DONE) | MHDR_INQUEUE;
  return MMSYSERR_NOERROR;
}

void MarkMidiHeaderDone(MIDIHDR* header) {
  header->dwFlags = (header->dwFlags & ~MHDR_INQUEUE) | MHDR_DONE;
}
