#include "platform/mmsystem/header_prepare.h"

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
