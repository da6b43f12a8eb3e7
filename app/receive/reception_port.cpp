#include "app/receive/reception_port.h"

#include "core/banktype/TSET.h"
#include "midi/output/TMidiOutput.h"
#include "midi/output/sysex_send.h"

void PortReceptionOutput::PointAtDevice() {
  const std::int32_t device = bankType_.OutputDevice >= 0 ? bankType_.OutputDevice : globalDevice_;
  port_.SetDeviceID(static_cast<std::int16_t>(device));
}

void PortReceptionOutput::SendReply(const std::string& hexText) {
  PointAtDevice();
  port_.SendHexString(hexText);
}

void PortReceptionOutput::SendRequest(const SysExMessage& message) {
  PointAtDevice();
  SendSysExMessage(&message, port_);
}
