// One received MIDI event: a short message, or a SysEx block with its own copy of the bytes.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/classlib/base/objects.h"

class TMidiEvent : public TPersistent {
 public:
  std::string ClassName() const override { return "TMidiEvent"; }

  std::uint8_t Status = 0;  // 0xF0 for SysEx
  std::uint8_t Data1 = 0;   // 0 for SysEx
  std::uint8_t Data2 = 0;
  std::uint32_t Time = 0;               // ms since input was started
  std::uint16_t SysExLength = 0;        // 0 for a short message
  std::vector<std::uint8_t> SysExData;  // SysExLength bytes
};
