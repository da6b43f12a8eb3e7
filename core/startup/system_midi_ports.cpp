#include "core/startup/system_midi_ports.h"

#include "platform/mmsystem/mmsystem.h"

namespace {

struct Makers {
  SystemMidiPorts::PortMaker output;
  SystemMidiPorts::PortMaker input;
};

Makers& InstalledMakers() {
  static Makers makers;
  return makers;
}

std::unique_ptr<MidiPort> Make(const SystemMidiPorts::PortMaker& maker) {
  if (maker) return maker();
  return std::make_unique<DeviceNumberPort>();
}

}  // namespace

void SystemMidiPorts::SetPortMakers(PortMaker output, PortMaker input) {
  InstalledMakers() = {std::move(output), std::move(input)};
}

unsigned SystemMidiPorts::OutputDeviceCount() {
  return midiOutGetNumDevs();
}
unsigned SystemMidiPorts::InputDeviceCount() {
  return midiInGetNumDevs();
}
std::unique_ptr<MidiPort> SystemMidiPorts::NewOutput() {
  return Make(InstalledMakers().output);
}
std::unique_ptr<MidiPort> SystemMidiPorts::NewInput() {
  return Make(InstalledMakers().input);
}
