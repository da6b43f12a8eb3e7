#include "app/bank/bank_command_rules.h"

#include "core/banktype/TSET.h"
#include "core/banktype/TSLIST.h"
#include "platform/os/stored_path.h"

namespace {

bool IsBank(const TSET* type) {
  return type && !type->IsLibrary;
}

}  // namespace

BankMenuEnabling MenuEnabling(const BankMenuFacts& f) {
  BankMenuEnabling e;
  e.SaveAs = !f.BankName.empty() && !f.TypeName.empty() && f.BankType;
  e.Save = e.SaveAs && !f.FileName.empty();
  e.Import = IsBank(f.BankType);
  e.Export = IsBank(f.BankType);
  e.SendMidifile = IsBank(f.BankType);
  e.DirectSend = IsBank(f.BankType) && f.OutPort;
  e.MidiIn = IsBank(f.BankType) && f.InPort;
  e.SCopy = !f.TypeName.empty() && f.BankType;
  return e;
}

BankFileDialogSetup OpenBankDialog(const TSET* bankType, const TSLIST& types) {
  BankFileDialogSetup s;
  s.Title = "Open Bank / Library ...";
  s.Filter = BankTypeFileFilter(types);
  if (!bankType) {
    s.DefaultExt = "*";
    return s;
  }
  s.InitialDir = MapStoredPath(bankType->DefaultFolder);
  s.DefaultExt = bankType->FileExtension;
  s.FilterIndex = IndexOfBankType(bankType, types) + 2;
  return s;
}

BankFileDialogSetup SaveAsBankDialog(const TSET& bankType, const TSLIST& types) {
  BankFileDialogSetup s = OpenBankDialog(&bankType, types);
  s.Title = "Save As ...";
  return s;
}

BankFileDialogSetup ExportDialog(ExportKind kind, const TSET& bankType) {
  BankFileDialogSetup s;
  s.InitialDir = MapStoredPath(bankType.DefaultFolder);
  if (kind == ExportKind::MidiFile) {
    s.Filter = "MIDI files (*.mid)|*.mid|All files (*.*)|*.*";
    s.DefaultExt = "mid";
    s.Title = "Export as MIDI file ...";
  } else {
    s.Filter = "SysEx files (*.syx)|*.syx|All files (*.*)|*.*";
    s.DefaultExt = "syx";
    s.Title = "Save as SysEx file ...";
  }
  return s;
}

BankFileDialogSetup SendMidiFileDialog() {
  BankFileDialogSetup s;
  s.Filter = "MIDI files (*.mid)|*.mid|All files (*.*)|*.*";
  s.DefaultExt = "mid";
  s.Title = "Save as MIDI file ...";
  return s;
}

DumpExtras ExportExtras(ExportKind kind, const TSET& t) {
  if (kind == ExportKind::MidiFile)
    return {t.MidiFileWithPreamble(), t.MidiFileWithBeforeSound(), t.MidiFileWithAfterSound(),
            t.MidiFileWithTrailer()};
  return {t.SysExFileWithPreamble(), t.SysExFileWithBeforeSound(), t.SysExFileWithAfterSound(),
          t.SysExFileWithTrailer()};
}
