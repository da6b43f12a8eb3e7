#include "core/settings/TGLOBAL.h"

std::unique_ptr<TGLOBAL> GlobalSettings;

namespace {

void ReplacePort(std::unique_ptr<MidiPort>& current, std::unique_ptr<MidiPort> port) {
  if (port && port.get() == current.get()) {
    (void)port.release();  // the same object: keep the one owner
    return;
  }
  current.reset();  // the old port closes its device before the new one is kept
  current = std::move(port);
}

}  // namespace

TGLOBAL::~TGLOBAL() {
  SetMidiOut(nullptr);
  SetMidiIn(nullptr);
}

void TGLOBAL::SetMidiOut(std::unique_ptr<MidiPort> port) {
  ReplacePort(outPort_, std::move(port));
}
void TGLOBAL::SetMidiIn(std::unique_ptr<MidiPort> port) {
  ReplacePort(inPort_, std::move(port));
}
