// The bank window's menu and the commands that move a whole bank: open, save, import, export,
// send, receive, copy, help and close.
#include "app/bank/TFBank.h"
#include "app/bank/TFCopyTo.h"
#include "app/bank/bank_command_rules.h"
#include "app/bank/bank_window_services.h"
#include "app/controls/TCombobox2.h"
#include "app/dialogs/TFImport.h"
#include "app/receive/TFRec.h"
#include "core/bankfile/bank_files.h"
#include "core/banks/bank_window_table.h"
#include "core/banktype/TSET.h"
#include "core/banktype/TSLIST.h"
#include "core/common/confirm.h"
#include "core/common/progress.h"
#include "core/export/sysex_files.h"
#include "core/import/import_sounds.h"
#include "core/settings/TGLOBAL.h"
#include "core/sounds/sound_list.h"
#include "core/sysex/sysex_build.h"
#include "midi/output/sysex_send.h"
#include "midi/player/TMediaPlayer.h"
#include "midi/ports/system_ports.h"
#include "platform/classlib/controls/TButton.h"
#include "platform/classlib/dialogs/file_dialogs.h"
#include "platform/classlib/dialogs/services.h"
#include "platform/classlib/forms/application_forms.h"
#include "platform/classlib/menus/TMainMenu.h"
#include "platform/os/files.h"

namespace {

constexpr const char* kOverwriteWarning = "This command will overwrite every sounds in your device";

TShortCut Ctrl(char key) {
  return ShortCut(static_cast<std::uint16_t>(key), ssCtrl);
}

TMenuItem* MenuItem(TFBank& owner, TMenuItem& parent, const std::string& name, const std::string& caption,
                    TShortCut shortCut = 0, void (TFBank::*handler)(TObject*) = nullptr) {
  auto* item = CreateComponent<TMenuItem>(owner);
  item->SetName(name);
  item->SetCaption(caption);
  item->SetShortCut(shortCut);
  if (handler) item->OnClick = TNotifyEvent([&owner, handler](TObject* s) { (owner.*handler)(s); });
  parent.Add(item);
  return item;
}

TMidiOutput* OutputPort() {
  return GlobalSettings ? OutputOf(*GlobalSettings) : nullptr;
}

void Apply(const BankFileDialogSetup& setup, TOpenDialog& dialog) {
  dialog.Title = setup.Title;
  dialog.Filter = setup.Filter;
  dialog.FilterIndex = setup.FilterIndex;
  dialog.DefaultExt = setup.DefaultExt;
  dialog.InitialDir = setup.InitialDir;
}

// The modal dialogs the commands show, made on first use where the program did not make them.
template <class Form>
Form& ProgramForm(Form* made) {
  return made ? *made : *MakeForm<Form>(*Application);
}

}  // namespace

// The menu bar of the header layout. A shortcut shown twice goes to the first item in menu order,
// so Ctrl+M exports a MIDI file.
void TFBank::BuildMenu() {
  BankMenu = CreateComponent<TMainMenu>(*this);
  BankMenu->SetName("BankMenu");
  BuildFileMenu();
  BuildMidiMenu();
  BuildCopyMenu();
  Sounds1 = MenuItem(*this, BankMenu->Items(), "Sounds1", "&Sounds");
  Sounds1->SetEnabled(false);
  Sounds1->OnClick = TNotifyEvent([this](TObject* s) { Sounds1Click(s); });
  SetMenu(BankMenu);
}

void TFBank::BuildFileMenu() {
  File1 = MenuItem(*this, BankMenu->Items(), "File1", "&File", 0, &TFBank::MenuActivate);
  Open = MenuItem(*this, *File1, "Open", "&Open ...", Ctrl('O'), &TFBank::OpenClick);
  Save = MenuItem(*this, *File1, "Save", "&Save", Ctrl('S'), &TFBank::SaveClick);
  SaveAs = MenuItem(*this, *File1, "SaveAs", "Save &as ...", Ctrl('A'), &TFBank::saveasClick);
  Import = MenuItem(*this, *File1, "Import", "&Import ...", Ctrl('I'), &TFBank::ImportClick);
  Export1 = MenuItem(*this, *File1, "Export1", "&Export ...");
  AsMidifile1 =
      MenuItem(*this, *Export1, "AsMidifile1", "As &MIDI file", Ctrl('M'), &TFBank::AsMidifile1Click);
  AsSysExfile1 =
      MenuItem(*this, *Export1, "AsSysExfile1", "As Sys&Ex file", Ctrl('E'), &TFBank::AsSysExfile1Click);
  Help1 = MenuItem(*this, *File1, "Help1", "Help", ShortCut(VK_F1, 0), &TFBank::Help1Click);
  Exit1 = MenuItem(*this, *File1, "Exit1", "Exit", 0, &TFBank::Exit1Click);
}

void TFBank::BuildMidiMenu() {
  Midicom1 = MenuItem(*this, BankMenu->Items(), "Midicom1", "&MIDI", 0, &TFBank::MenuActivate);
  DirectSend = MenuItem(*this, *Midicom1, "DirectSend", "&Direct send", Ctrl('D'), &TFBank::DirectSendClick);
  SendMidifile = MenuItem(*this, *Midicom1, "SendMidifile", "Create &MIDI file and send", Ctrl('M'),
                          &TFBank::SendMidifileClick);
  MidiIn = MenuItem(*this, *Midicom1, "MidiIn", "MIDI &Receive", Ctrl('R'), &TFBank::MidiInClick);
}

void TFBank::BuildCopyMenu() {
  Otherbanks1 = MenuItem(*this, BankMenu->Items(), "Otherbanks1", "&Copy", 0, &TFBank::MenuActivate);
  SCopy = MenuItem(*this, *Otherbanks1, "SCopy", "&Single copy", Ctrl('C'), &TFBank::Copyonesound1Click);
  MCopy = MenuItem(*this, *Otherbanks1, "MCopy", "&Multi copy", Ctrl('U'), &TFBank::MCopyClick);
}

void TFBank::BuildDialogs() {
  OpenDialog1 = CreateComponent<TOpenDialog>(*this);
  OpenDialog1->SetName("OpenDialog1");
  OpenDialog1->Title = "Open Bank / Library ...";
  OpenDialog1->DefaultExt = "bnk";
  OpenDialog1->Options.Include(ofHideReadOnly);
  OpenDialog1->Options.Include(ofFileMustExist);
  SaveDialog1 = CreateComponent<TSaveDialog>(*this);
  SaveDialog1->SetName("SaveDialog1");
  SaveDialog1->DefaultExt = "bnk";
  SaveDialog1->Filter = "Bank files (*.bnk)|*.bnk|Library files (*.lib)|*.lib|All files (*.*)|*.*";
  SaveDialog1->Options.Include(ofHideReadOnly);
}

void TFBank::ShowCaption(const std::string& caption) {
  SetCaption(caption);
  // The bank name and the file name decide what may be saved; shortcuts see it at once (once the
  // menu is built).
  if (SCopy) MenuActivate(nullptr);
}

BankMenuEnabling TFBank::Enabling() const {
  BankMenuFacts facts;
  facts.BankName = BankName();
  facts.TypeName = SynthName->Text();
  facts.FileName = BankFileName;
  facts.BankType = BankType;
  facts.OutPort = OutputPort() != nullptr;
  facts.InPort = GlobalSettings && GlobalSettings->InPort();
  return MenuEnabling(facts);
}

void TFBank::MenuActivate(TObject*) {
  const BankMenuEnabling e = Enabling();
  Save->SetEnabled(e.Save);
  SaveAs->SetEnabled(e.SaveAs);
  Import->SetEnabled(e.Import);
  Export1->SetEnabled(e.Export);
  DirectSend->SetEnabled(e.DirectSend);
  SendMidifile->SetEnabled(e.SendMidifile);
  MidiIn->SetEnabled(e.MidiIn);
  SCopy->SetEnabled(e.SCopy);
}

void TFBank::OpenClick(TObject*) {
  Apply(OpenBankDialog(BankType, *BankTypes), *OpenDialog1);
  if (!OpenDialog1->Execute()) return;
  const std::string fileName = OpenDialog1->FileName;
  SynthNameDropDown();
  TSET* former = BankType;
  SetBankType(nullptr);
  if (BankType) return;  // the user kept the bank
  SetFileName(fileName);
  ReadOpenedFile(fileName, former);
}

void TFBank::ReadOpenedFile(const std::string& fileName, TSET* former) {
  BankReadResult read;
  try {
    const ScopedProgress progress("Reading file " + fileName + " ...", 0, 0, 0, 1);
    read = ReadBankFile(fileName, BankReadFlags{true, false, true}, this);
  } catch (const Exception& error) {
    OpenFailed(former);
    if (error.Message().find(fileName) != std::string::npos) throw;
    throw EReadError("Cannot read " + fileName + ": " + error.Message());
  } catch (...) {
    OpenFailed(former);
    throw;
  }
  if (!read.List || !BankType) {
    OpenFailed(former);
    return;
  }
  ReplaceSoundList(std::move(read.List));
  SetBankName(read.BankName);
  Modified = 0;
  Sounds1Click();
}

// Nothing of a failed read stays: an empty bank of the former type (or none), no file name.
void TFBank::OpenFailed(TSET* former) {
  SetFileName("");
  Modified = 0;
  if (BankType == former && SoundList) ReplaceSoundList(NewSoundList(*former));
  SetBankType(former);
  FormActivate(this);
}

void TFBank::SaveClick(TObject*) {
  if (!Enabling().Save) return;
  const ScopedProgress progress("Saving file " + BankFileName + " ...", 0, 0, 0, 1);
  if (SaveBankFile(BankFileName, BankName(), *BankType, SoundList.get(), this)) Modified = 0;
}

std::string TFBank::ChooseSaveFile(const BankFileDialogSetup& setup) {
  Apply(setup, *SaveDialog1);
  SaveDialog1->FileName = lastSaveFile_;
  if (!SaveDialog1->Execute()) return "";
  lastSaveFile_ = SaveDialog1->FileName;
  return lastSaveFile_;
}

void TFBank::saveasClick(TObject*) {
  if (!Enabling().SaveAs) return;
  const std::string fileName = ChooseSaveFile(SaveAsBankDialog(*BankType, *BankTypes));
  if (fileName.empty()) return;
  if (FileExists(fileName) && !ShowConfirm("Warning", fileName + " already exists ...", true, "")) return;
  SetFileName(fileName);
  SaveClick(this);
}

void TFBank::ImportClick(TObject*) {
  if (!Enabling().Import) return;
  TFImport& dialog = ProgramForm(FImport);
  dialog.OfferFormats(*BankType);
  if (dialog.ShowModal() != TFImport::kRunResult) return;
  const ImportFormat* format = dialog.ChosenFormat();
  const std::string fileName = dialog.ChosenFile();
  if (!format || fileName.empty()) return;
  auto imported = ImportSounds(fileName, {}, 0, *BankType, *format);
  if (!imported) return;
  if (BankName().empty()) SetBankName(NewBankName());
  ReplaceSoundList(std::move(imported));
  Modified = 1;
  Sounds1->SetEnabled(true);
  Sounds1Click();
}

void TFBank::ExportBank(ExportKind kind) {
  if (!Enabling().Export) return;
  const std::string fileName = ChooseSaveFile(ExportDialog(kind, *BankType));
  if (!fileName.empty()) WriteExport(kind, fileName);
}

// The file is overwritten without a question.
void TFBank::WriteExport(ExportKind kind, const std::string& fileName) const {
  const DumpExtras x = ExportExtras(kind, *BankType);
  const MessageChain chain = BuildBankDump(*BankType, SoundList.get(), BankType->SoundTemplate, x.Preamble,
                                           x.BeforeSound, x.AfterSound, x.Trailer);
  if (kind == ExportKind::MidiFile)
    WriteMidiFile(*BankType, fileName, chain.get());
  else
    WriteSysExFile(*BankType, fileName, chain.get());
}

void TFBank::AsMidifile1Click(TObject*) {
  ExportBank(ExportKind::MidiFile);
}

void TFBank::AsSysExfile1Click(TObject*) {
  ExportBank(ExportKind::SysExFile);
}

void TFBank::PointOutputAtDevice() const {
  if (TMidiOutput* port = OutputPort())
    port->SetDeviceID(SendDevice(*BankType, GlobalSettings->OutDeviceIndex));
}

void TFBank::DirectSendClick(TObject*) {
  if (!Enabling().DirectSend) return;
  if (!ShowConfirm("Warning", kOverwriteWarning, true, "")) return;
  const MessageChain chain =
      BuildBankDump(*BankType, SoundList.get(), BankType->SoundTemplate, true, true, true, true);
  PointOutputAtDevice();
  const ScopedProgress progress("Sending System Exclusive ...", 0, 0, 0, 1);
  SendSysExChain(chain.get(), *OutputPort());
}

void TFBank::SendMidifileClick(TObject*) {
  if (!Enabling().SendMidifile) return;
  if (!ShowConfirm("Warning", kOverwriteWarning, true, "")) return;
  Apply(SendMidiFileDialog(), *SaveDialog1);
  SaveDialog1->FileName = kSendMidiFileName;
  if (!SaveDialog1->Execute()) return;
  const std::string fileName = SaveDialog1->FileName;
  WriteExport(ExportKind::MidiFile, fileName);
  PointOutputAtDevice();
  TMediaPlayer& player = CurrentBankWindowServices().MediaPlayer();
  const ScopedProgress progress("Sending MIDI file ...", 0, 0, 0, 1);
  try {
    player.SetFileName(fileName);
    player.Open();
    player.SetWait(true);
    player.Play();
  } catch (...) {
    player.Close();
    throw;
  }
  player.Close();
}

void TFBank::MidiInClick(TObject*) {
  if (!Enabling().MidiIn) return;
  TFRec& receive = ProgramForm(FRec);
  receive.CallingBank = this;
  receive.BankType = BankType;
  receive.StartReceive();
  receive.ShowModal();
}

void TFBank::Copyonesound1Click(TObject*) {
  if (!Enabling().SCopy) return;
  TFCopyTo::ShowFor(*this, -1);
}

void TFBank::MCopyClick(TObject*) {
  CurrentBankWindowServices().ShowMultiCopy(*this);
}

void TFBank::HelpClick(TObject*) {
  HelpService().Jump("mBank");
}

void TFBank::Help1Click(TObject*) {
  Help->Click();
}

void TFBank::ExitButtonClick(TObject*) {
  Close();
}

void TFBank::Exit1Click(TObject*) {
  Close();
}
