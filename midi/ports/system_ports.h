// The MIDI ports as the settings object holds them: each adapter owns its port, so destroying
// it closes the device. InstallMidiPortComponents makes start-up's SystemMidiPorts create them.
#pragma once

#include <memory>

#include "core/settings/settings_file.h"
#include "core/startup/system_midi_ports.h"
#include "midi/input/TMidiInput.h"
#include "midi/output/TMidiOutput.h"
#include "midi/sequence/TSEQ.h"

class MidiOutputPort : public MidiPort {
 public:
  MidiOutputPort() : port_(std::make_unique<TMidiOutput>(nullptr)) {}
  std::uint16_t Device() const override { return static_cast<std::uint16_t>(port_->DeviceID()); }
  // Device numbers above 32767 do not fit the port's number: ERangeError.
  void SetDevice(std::uint16_t device) override;
  TMidiOutput& Output() const { return *port_; }

 private:
  std::unique_ptr<TMidiOutput> port_;
};

class MidiInputPort : public MidiPort {
 public:
  MidiInputPort() : port_(std::make_unique<TMidiInput>(nullptr)) {}
  std::uint16_t Device() const override { return port_->DeviceID(); }
  void SetDevice(std::uint16_t device) override { port_->SetDeviceID(device); }
  TMidiInput& Input() const { return *port_; }

 private:
  std::unique_ptr<TMidiInput> port_;
};

// From now on SystemMidiPorts makes real port components.
void InstallMidiPortComponents();

// The ports of the settings object, or nullptr where none exists.
TMidiOutput* OutputOf(const TGLOBAL& global);
TMidiInput* InputOf(const TGLOBAL& global);

// The audition sequence of the run. The settings object keeps its block: start-up loads the
// sequence from it (and points it at the output port), shutdown stores it back before the
// settings file is written, and frees the sequence.
TSEQ& AuditionSequence();
void LoadAuditionSequence(const TGLOBAL& global);
void StoreAuditionSequence(TGLOBAL& global);
