/*
 * Hands out handle numbers and runs the checks made before a MIDI port is opened. BeginMidiOpen
 * fills in the system snapshot and the callback, but neither opens a port nor draws a number.
 */
#include "platform/mmsystem/handle_table.h"

#include <atomic>

HMIDI NextMidiHandle() {
  // Starts at 1 because BeginMidiOpen uses 0 for no handle; the atomic keeps numbers distinct
  // across threads.
  static std::atomic<HMIDI> next{1};
  return next.fetch_add(1);
}

namespace {

MMRESULT checkCallback(DWORD_PTR callback, DWORD_PTR instance, DWORD flags, MidiClientCallback& out) {
  if (flags == CALLBACK_NULL) {
    out = {};
    return MMSYSERR_NOERROR;
  }
  // The whole flags word is compared, so CALLBACK_FUNCTION with any extra bit is refused.
  if (flags != CALLBACK_FUNCTION) return MMSYSERR_INVALFLAG;
  if (callback == 0) return MMSYSERR_INVALPARAM;
  out.function = reinterpret_cast<MIDICALLBACK>(callback);
  out.instance = instance;
  return MMSYSERR_NOERROR;
}

}  // namespace

MMRESULT BeginMidiOpen(HMIDI* handle, const MidiOpenRequest& request,
                       std::shared_ptr<const MidiSystem>& system, MidiClientCallback& callback) {
  if (handle == nullptr) return MMSYSERR_INVALPARAM;
  *handle = 0;
  system = CurrentMidiSystem();
  if (!system->backend) return MIDIERR_NODEVICE;
  if (MMRESULT failure = system->backend->InjectedFailure(request.call)) return failure;
  // Checked before the device number, so a call wrong in both reports the callback error.
  if (MMRESULT r = checkCallback(request.callback, request.instance, request.flags, callback)) return r;
  if (request.deviceId >= ((*system).*request.ports).size()) return MMSYSERR_BADDEVICEID;
  return MMSYSERR_NOERROR;
}
