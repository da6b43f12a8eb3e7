// Sending generated SysEx messages: each message goes out as separate long messages, F0, the
// header bytes, the payload and the trailer bytes (an empty piece sends nothing).
#pragma once

#include "core/sysex/SysExMessage.h"
#include "midi/output/TMidiOutput.h"

// False for a null message. Every piece is checked before the first byte leaves, so a bad header
// or trailer text (EConvertError) or a payload above 65535 bytes (ERangeError) sends nothing.
bool SendSysExMessage(const SysExMessage* message, TMidiOutput& port);
// Every message of the chain in order, without pauses; true.
bool SendSysExChain(const SysExMessage* chain, TMidiOutput& port);
