#include "hook/pw_midi_handler.h"

#include "hook/event_ring_put.h"
#include "hook/midi_ring.h"
#include "platform/os/messages.h"

namespace {

constexpr DWORD_PTR kTimingClock = 0xF8;
constexpr DWORD_PTR kActiveSensing = 0xFE;

void queueInput(UINT message, const MidiCallbackInfo& info, DWORD_PTR param1, DWORD_PTR param2) {
  MidiRingItem item;
  item.Time = static_cast<DWORD>(param2);
  if (message == MM_MIM_DATA) {
    item.ShortMessage = static_cast<DWORD>(param1);
  } else {
    item.Header = reinterpret_cast<MIDIHDR*>(param1);  // a cut SysEx is queued like a whole one
  }
  bool queued = EventRingPut(*info.Ring, item);
  PostMessage(info.Window, queued ? MM_MIM_DATA : WM_USER, 0, 0);
}

}  // namespace

extern "C" void PW_MIDI_HANDLER(HMIDI, UINT message, DWORD_PTR instance, DWORD_PTR param1, DWORD_PTR param2) {
  auto* info = reinterpret_cast<const MidiCallbackInfo*>(instance);
  switch (message) {
    case MM_MOM_DONE:
      if (info) PostMessage(info->Window, MM_MOM_DONE, 0, static_cast<LPARAM>(param1));
      return;
    case MM_MIM_DATA:
    case MM_MIM_LONGDATA:
    case MM_MIM_LONGERROR:
      if (param1 == kActiveSensing || param1 == kTimingClock) return;
      if (info == nullptr) return;
      if (message == MM_MIM_DATA && info->SysExOnly.load(std::memory_order_relaxed) != 0) return;
      if (info->Ring == nullptr) return;
      queueInput(message, *info, param1, param2);
      return;
    default:
      return;
  }
}
