// Writing a generated message chain as a Standard MIDI File (format 0, one track) or as a raw
// SysEx file. The writers neither build nor free the chain. Each file is built in memory and then
// replaces the target in one step, so a failure leaves no half-written file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class TSET;
class TStream;
struct SysExMessage;

// Value (0 .. 2^28 - 1) as a MIDI variable-length quantity of 1 to 4 bytes; a value outside that
// range raises ERangeError.
void WriteVarLength(TStream& stream, std::uint32_t value);
std::vector<std::uint8_t> VarLengthBytes(std::uint32_t value);

// The file contents.
std::string MidiFileBytes(const TSET& bankType, const SysExMessage* chain);
std::string SysExFileBytes(const SysExMessage* chain);

// Nothing happens for an empty file name. A file that cannot be written raises EFCreateError
// naming it.
void WriteMidiFile(const TSET& bankType, const std::string& fileName, const SysExMessage* chain);
void WriteSysExFile(const TSET& bankType, const std::string& fileName, const SysExMessage* chain);
