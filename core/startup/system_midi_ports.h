// The MIDI ports start-up makes from the multimedia system's device counts. Until the port
// components exist, a port only keeps its device number and opens nothing.
#pragma once

#include <functional>
#include <memory>

#include "core/settings/settings_file.h"

class DeviceNumberPort : public MidiPort {
 public:
  std::uint16_t Device() const override { return device_; }
  void SetDevice(std::uint16_t device) override { device_ = device; }

 private:
  std::uint16_t device_ = 0;
};

class SystemMidiPorts : public MidiPorts {
 public:
  using PortMaker = std::function<std::unique_ptr<MidiPort>()>;
  // The port components install their makers here; without one a DeviceNumberPort is made.
  static void SetPortMakers(PortMaker output, PortMaker input);

  unsigned OutputDeviceCount() override;
  unsigned InputDeviceCount() override;
  std::unique_ptr<MidiPort> NewOutput() override;
  std::unique_ptr<MidiPort> NewInput() override;
};
