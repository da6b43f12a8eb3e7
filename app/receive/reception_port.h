// The reception's answers through the program's MIDI output port: before each send the port is
// pointed at the bank type's output device, or the global one when the type names none.
#pragma once

#include <cstdint>

#include "app/receive/reception.h"

class TMidiOutput;

class PortReceptionOutput : public ReceptionOutput {
 public:
  PortReceptionOutput(TMidiOutput& port, const TSET& bankType, std::uint16_t globalDevice)
      : port_(port), bankType_(bankType), globalDevice_(globalDevice) {}
  void SendReply(const std::string& hexText) override;
  void SendRequest(const SysExMessage& message) override;

 private:
  void PointAtDevice();

  TMidiOutput& port_;
  const TSET& bankType_;
  std::uint16_t globalDevice_;
};
