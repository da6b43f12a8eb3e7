// What the bank window's commands decide without a window: which menu items are enabled, how each
// file dialog is set up, which extra messages an export carries and which device a send uses.
#pragma once

#include <cstdint>
#include <string>

class TSET;
class TSLIST;

// What the menu's enabling depends on, as the window shows it now.
struct BankMenuFacts {
  std::string BankName;  // the text of the bank name edit
  std::string TypeName;  // the text of the bank-type choice
  std::string FileName;
  const TSET* BankType = nullptr;
  bool OutPort = false;  // the program has a MIDI output port
  bool InPort = false;   // and an input port
};

// The items with a rule; the others are always enabled.
struct BankMenuEnabling {
  bool Save = false;
  bool SaveAs = false;
  bool Import = false;
  bool Export = false;  // "&Export ..." and so both of its items
  bool DirectSend = false;
  bool SendMidifile = false;
  bool MidiIn = false;
  bool SCopy = false;
  bool operator==(const BankMenuEnabling&) const = default;
};

BankMenuEnabling MenuEnabling(const BankMenuFacts& facts);

struct BankFileDialogSetup {
  std::string Title;
  std::string Filter;
  int FilterIndex = 1;
  std::string DefaultExt;
  std::string InitialDir;  // empty: where the dialog was last used
  bool operator==(const BankFileDialogSetup&) const = default;
};

// "&Open ...": every bank type's filter, the window's own type chosen when it has one.
BankFileDialogSetup OpenBankDialog(const TSET* bankType, const TSLIST& types);
// "Save &as ...".
BankFileDialogSetup SaveAsBankDialog(const TSET& bankType, const TSLIST& types);

enum class ExportKind { MidiFile, SysExFile };
// "As &MIDI file" and "As Sys&Ex file".
BankFileDialogSetup ExportDialog(ExportKind kind, const TSET& bankType);
// "Create &MIDI file and send": the dialog opens where it was last used.
BankFileDialogSetup SendMidiFileDialog();
inline constexpr const char* kSendMidiFileName = "Pwsend.Mid";

// The extra messages of a dump: bits 0-3 of TSET.MessageOptions for MIDI files, 4-7 for SysEx files.
struct DumpExtras {
  bool Preamble = false;
  bool BeforeSound = false;
  bool AfterSound = false;
  bool Trailer = false;
  bool operator==(const DumpExtras&) const = default;
};
DumpExtras ExportExtras(ExportKind kind, const TSET& bankType);
inline constexpr DumpExtras kAllExtras{true, true, true, true};
