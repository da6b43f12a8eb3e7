#include "app/receive/reception_port.h"

#include "core/banktype/TSET.h"
#include "midi/output/TMidiOutput.h"
#include "midi/output/sysex_send.h"

void PortReceptionOutput::PointAtDevice() {
  port_.SetDeviceID(SendDevice(bankType_, globalDevice_));
}

void PortReceptionOutput::SendReply(const std::string& hexText) {
  PointAtDevice();
  port_.SendHexString(hexText);
}

void PortReceptionOutput::SendRequest(const SysExMessage& message) {
  PointAtDevice();
  SendSysExMessage(&message, port_);
}
