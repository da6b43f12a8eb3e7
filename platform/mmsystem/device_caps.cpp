// Device counts and capability records, made from the selected system's port names.
#include <algorithm>
#include <cstring>

#include "platform/mmsystem/backend_select.h"
#include "platform/mmsystem/mmsystem.h"
#include "platform/mmsystem/port_name.h"

namespace {

// Shared by both directions: ports is a pointer to member that picks the name list, and extra
// fills fields only one record type has.
template <class Caps>
MMRESULT fillCaps(MidiCall call, const std::vector<std::string> MidiSystem::*ports, UINT_PTR deviceId,
                  Caps* caps, UINT capsSize, void (*extra)(Caps&)) {
  if (caps == nullptr || capsSize == 0) return MMSYSERR_INVALPARAM;
  // A smaller capsSize yields just the leading part of the record; with a larger one, the bytes
  // beyond the record stay untouched.
  std::size_t size = std::min<std::size_t>(capsSize, sizeof(Caps));
  // Clearing comes before the device checks, so a bad device number leaves a zeroed record.
  std::memset(static_cast<void*>(caps), 0, size);
  auto system = CurrentMidiSystem();
  if (MMRESULT failure = system->backend ? system->backend->InjectedFailure(call) : MMSYSERR_NOERROR)
    return failure;
  const auto& names = (*system).*ports;
  if (deviceId >= names.size()) return MMSYSERR_BADDEVICEID;
  Caps filled;
  filled.vDriverVersion = 0x0100;
  std::string name = PortNameToWindows1252(names[deviceId], MAXPNAMELEN - 1);
  std::memcpy(filled.szPname, name.data(), name.size());
  if (extra) extra(filled);
  // The record is completed locally first, because writing fields straight into a short caller
  // buffer could run past its end.
  std::memcpy(static_cast<void*>(caps), &filled, size);
  return MMSYSERR_NOERROR;
}

UINT countDevices(MidiCall call, const std::vector<std::string> MidiSystem::*ports) {
  auto system = CurrentMidiSystem();
  // The return value is a plain count with no room for an error code, so failures show up as zero
  // devices.
  if (!system->backend || system->backend->InjectedFailure(call) != MMSYSERR_NOERROR) return 0;
  return static_cast<UINT>(((*system).*ports).size());
}

void outputExtras(MIDIOUTCAPS& caps) {
  caps.wTechnology = MOD_MIDIPORT;
  // One bit for each of the 16 MIDI channels.
  caps.wChannelMask = 0xFFFF;
}

}  // namespace

UINT midiOutGetNumDevs() {
  return countDevices(MidiCall::OutGetNumDevs, &MidiSystem::outputs);
}

UINT midiInGetNumDevs() {
  return countDevices(MidiCall::InGetNumDevs, &MidiSystem::inputs);
}

MMRESULT midiOutGetDevCaps(UINT_PTR deviceId, MIDIOUTCAPS* caps, UINT capsSize) {
  return fillCaps(MidiCall::OutGetDevCaps, &MidiSystem::outputs, deviceId, caps, capsSize, &outputExtras);
}

MMRESULT midiInGetDevCaps(UINT_PTR deviceId, MIDIINCAPS* caps, UINT capsSize) {
  // Caps is spelled out because it cannot be deduced from a nullptr passed for extra.
  return fillCaps<MIDIINCAPS>(MidiCall::InGetDevCaps, &MidiSystem::inputs, deviceId, caps, capsSize, nullptr);
}
