// Start-up on a system without MIDI devices, with the window fields kept in plain values: what the
// start-up tests and the start-up benchmark run on.
#pragma once

#include <memory>

#include "core/settings/settings_file.h"
#include "core/startup/startup.h"

class NoMidiPorts : public MidiPorts {
 public:
  unsigned OutputDeviceCount() override { return 0; }
  unsigned InputDeviceCount() override { return 0; }
  std::unique_ptr<MidiPort> NewOutput() override { return nullptr; }
  std::unique_ptr<MidiPort> NewInput() override { return nullptr; }
};

class PlainStartUpHost : public StartUpHost {
 public:
  SettingsWindows& Windows() override { return windows; }
  MidiPorts& Ports() override { return ports; }

  PlainSettingsWindows windows;
  NoMidiPorts ports;
};
