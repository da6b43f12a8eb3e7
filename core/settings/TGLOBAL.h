// The one global settings object: the MIDI ports, the audition sequence and mode, the automatic
// snapshot file, the global device numbers and the few run-wide flags. Start-up creates it while
// reading the settings file; shutdown writes the file and frees it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/settings/stored_sequence.h"
#include "platform/classlib/base/objects.h"

class BankWindow;

// What the settings object needs of a MIDI port (output or input): its device number, and a way
// to move it to another device (an open port closes its device and opens the other one).
class MidiPort {
 public:
  virtual ~MidiPort() = default;
  virtual std::uint16_t Device() const = 0;
  virtual void SetDevice(std::uint16_t device) = 0;
};

class TGLOBAL : public TObject {
 public:
  TGLOBAL() = default;
  ~TGLOBAL() override;
  TGLOBAL(const TGLOBAL&) = delete;
  TGLOBAL& operator=(const TGLOBAL&) = delete;
  std::string ClassName() const override { return "TGLOBAL"; }

  MidiPort* OutPort() const { return outPort_.get(); }
  MidiPort* InPort() const { return inPort_.get(); }
  // Nothing when Port is the current one; otherwise the current port is destroyed (closing its
  // device) and Port is kept.
  void SetMidiOut(std::unique_ptr<MidiPort> port);
  void SetMidiIn(std::unique_ptr<MidiPort> port);
  void SetDesignMode(std::uint8_t value) { DesignMode = value; }

  std::uint8_t DesignMode = 0;  // no command sets it: edition windows always run in play mode
  StoredSequence Sequence;
  std::uint8_t UseSequence = 0;           // 1: auditioning plays the sequence, 0: one note
  std::string SnapshotFile;               // restored at start-up, saved at exit; empty = none
  BankWindow* CommandLineBank = nullptr;  // not owned; while set no exit snapshot is saved
  std::uint8_t ShowTips = 1;
  std::uint16_t OutDeviceIndex = 0;
  std::uint16_t InDeviceIndex = 0;
  std::uint8_t BanksSaved = 0;  // the exit snapshot saved the banks: closing them asks nothing

 private:
  std::unique_ptr<MidiPort> outPort_;
  std::unique_ptr<MidiPort> inPort_;
};

// The program's settings object; nullptr before start-up and after shutdown.
extern std::unique_ptr<TGLOBAL> GlobalSettings;
