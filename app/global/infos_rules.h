// What the Global parameters window decides without a widget: the device description lines,
// which controls the ports allow, and the User Memory outline's entries.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/banks/bank_window_table.h"
#include "platform/mmsystem/mmsystem.h"

class TSLIST;
class TSET;

// Only the first 16 devices of each direction are listed.
inline constexpr unsigned kMaxListedDevices = 16;

std::string ProductIdLine(WORD productId);         // " Product Id : ..."
std::string DriverVersionLine(MMVERSION version);  // " Driver version : major.minor"
std::string DeviceTypeLine(WORD technology);       // " Device type : ..."
std::vector<std::string> OutputDeviceLines(const MIDIOUTCAPS& caps);
std::vector<std::string> InputDeviceLines(const MIDIINCAPS& caps);

// Which controls show, from the ports that exist and the audition choice.
struct InfosVisibility {
  bool Test = false, Play = false, NotesOff = false;  // need the output port
  bool SendRecord = false;                            // needs the input port
  bool Channel = false, ShowLog = false;              // need either port
  bool SeqGroup = false;                              // "Send sequence" with a channel shown
  bool operator==(const InfosVisibility&) const = default;
};
InfosVisibility VisibilityFor(bool outputPort, bool inputPort, bool sendSequence);

// One line of the User Memory outline: a bank type (level 1), an open bank (2), a sound (3).
struct MemoryEntry {
  int Level = 1;
  std::string Text;
  const TSET* BankType = nullptr;  // level 1
  BankWindow* Window = nullptr;    // levels 2 and 3
  bool operator==(const MemoryEntry&) const = default;
};
// Every bank type in list order, under each the open banks of that type in the given (slot)
// order, under each bank its sounds' names.
std::vector<MemoryEntry> UserMemoryEntries(const TSLIST& bankTypes, const std::vector<OpenBank>& banks);

// The channel items "1" to "16".
std::vector<std::string> ChannelItems();
