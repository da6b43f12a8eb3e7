// The bank record: one bank or library with the state of its window, as stored in bank and
// library files, in snapshots and in Multi Copy's files.
#pragma once

#include <string>

#include "core/sounds/SoundNode.h"
#include "platform/classlib/base/exceptions.h"

class BankWindow;
class TSET;
class TStream;

// A record that ends early or contradicts itself. The message says what and at which byte of the
// stream; whoever knows the file adds its name.
class EBankRecordError : public EReadError {
 public:
  explicit EBankRecordError(const std::string& message) : EReadError(message) {}
};

// Writes one bank record for BankType and the slots of List. Window gives the stored window state;
// without one (a file that no window shows) the record holds no file name, not modified, header
// hidden, position 0, not minimised. Exactly max(TSET.SoundsPerBank, 1) slot entries are written:
// nodes past them are left out and missing ones written as empty slots, so the record always
// reads back. False, with nothing written, when Stream is nullptr or a bank type's name is longer
// than its field (shown as an error).
bool WriteBankStream(TStream* stream, const std::string& bankName, const TSET& bankType,
                     const SoundNode* list, const BankWindow* window);

struct BankReadFlags {
  bool SetType = false;       // the window takes the record's bank type
  bool ApplyWindow = false;   // the window takes file name, flags, position; it is shown
  bool KeepModified = false;  // without it the window's Modified ends at 0
};

struct BankReadResult {
  std::unique_ptr<SoundNode> List;  // nullptr when the record was refused
  std::string BankName;
  const TSET* BankType = nullptr;  // the record's own type (a library's, not its sounds')
  // The stream stands right after the record (always so when a list came back); false when a
  // refused record's length could not be known.
  bool AtRecordEnd = false;
};

// Reads one record. Refusals that the user is told about (an unknown bank type, a changed sound
// size or count) give no list. A record that ends early or contradicts itself raises
// EBankRecordError. Window may be nullptr only when SetType and ApplyWindow are off. A list is
// given back whole or not at all; the window keeps what was applied before a refusal.
BankReadResult ReadBankRecord(TStream& stream, const BankReadFlags& flags, BankWindow* window);

// The same with the classic arguments; nullptr when Stream is nullptr or the record was refused.
std::unique_ptr<SoundNode> ReadBankStream(TStream* stream, bool setType, std::string& bankName,
                                          bool applyWindow, bool keepModified, BankWindow* window);
