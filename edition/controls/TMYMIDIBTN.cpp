#include "edition/controls/TMYMIDIBTN.h"

#include "core/banktype/TSET.h"
#include "core/settings/TGLOBAL.h"
#include "core/sounds/SoundNode.h"
#include "core/sysex/sysex_template.h"
#include "midi/ports/system_ports.h"

TMYMIDIBTN::TMYMIDIBTN(TComponent* owner) : TMYBUTTON(owner) {
  OnClick = TNotifyEvent(this, &TMYMIDIBTN::SendMessage, "SendMessage");
  if (OwnerWindow) {
    SetName(OwnerWindow->NewName("MIDIButton"));
    SetHint(Name());
  }
  SetKind(3);
}

void TMYMIDIBTN::SendMessage(TObject*) {
  ReleaseOnExit release(*this);
  TMidiOutput* port = GlobalSettings ? OutputOf(*GlobalSettings) : nullptr;
  if (MIDImsg.empty() || !port || !OwnerWindow) return;
  // The sound's own type names the device and the channel; the window's own stands in without
  // a sound.
  const SoundNode* sound = OwnerWindow->BoundSound();
  const TSET* type = sound && sound->BankType ? sound->BankType : OwnerWindow->WindowBankType();
  if (!type) return;
  port->SetDeviceID(type->OutputDevice >= 0 ? type->OutputDevice
                                            : static_cast<std::int16_t>(GlobalSettings->OutDeviceIndex));
  port->SendHexString(InsertChannel(MIDImsg, type->MidiChannel));
}

void TMYMIDIBTN::CopyFrom(const TMYBUTTON& other) {
  TMYBUTTON::CopyFrom(other);
  if (const auto* midi = dynamic_cast<const TMYMIDIBTN*>(&other)) MIDImsg = midi->MIDImsg;
}
