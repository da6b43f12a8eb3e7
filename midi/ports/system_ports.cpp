#include "midi/ports/system_ports.h"

#include <limits>
#include <memory>

#include "midi/trace/midi_trace.h"
#include "platform/classlib/base/exceptions.h"

void MidiOutputPort::SetDevice(std::uint16_t device) {
  if (device > std::numeric_limits<std::int16_t>::max()) throw ERangeError("Range check error");
  port_->SetDeviceID(static_cast<std::int16_t>(device));
}

void InstallMidiPortComponents() {
  SystemMidiPorts::SetPortMakers([] { return std::make_unique<MidiOutputPort>(); },
                                 [] { return std::make_unique<MidiInputPort>(); });
  TraceDriverMessages();
}

TMidiOutput* OutputOf(const TGLOBAL& global) {
  auto* port = dynamic_cast<MidiOutputPort*>(global.OutPort());
  return port ? &port->Output() : nullptr;
}

TMidiInput* InputOf(const TGLOBAL& global) {
  auto* port = dynamic_cast<MidiInputPort*>(global.InPort());
  return port ? &port->Input() : nullptr;
}

namespace {

// Made at start-up and gone before the application object, so its timer never outlives Qt.
std::unique_ptr<TSEQ>& SequenceHolder() {
  static std::unique_ptr<TSEQ> sequence;
  return sequence;
}

}  // namespace

TSEQ& AuditionSequence() {
  auto& sequence = SequenceHolder();
  if (!sequence) sequence = std::make_unique<TSEQ>();
  return *sequence;
}

void LoadAuditionSequence(const TGLOBAL& global) {
  TSEQ& sequence = AuditionSequence();
  sequence.LoadFromStored(global.Sequence);
  sequence.Output = OutputOf(global);
}

void StoreAuditionSequence(TGLOBAL& global) {
  auto& sequence = SequenceHolder();
  if (!sequence) return;
  sequence->Stop();
  global.Sequence = sequence->ToStored();
  sequence.reset();  // the output port goes with the settings object
}
