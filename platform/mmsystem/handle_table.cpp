#include "platform/mmsystem/handle_table.h"

#include <atomic>

HMIDI NextMidiHandle() {
  static std::atomic<HMIDI> next{1};
  return next.fetch_add(1);
}

MMRESULT CheckOpenArguments(DWORD_PTR callback, DWORD_PTR instance, DWORD flags, MidiClientCallback& out) {
  if (flags == CALLBACK_NULL) {
    out = {};
    return MMSYSERR_NOERROR;
  }
  if (flags != CALLBACK_FUNCTION) return MMSYSERR_INVALFLAG;
  if (callback == 0) return MMSYSERR_INVALPARAM;
  out.function = reinterpret_cast<MIDICALLBACK>(callback);
  out.instance = instance;
  return MMSYSERR_NOERROR;
}
