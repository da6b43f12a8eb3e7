#include "app/global/TFInfos.h"

#include <algorithm>
#include <type_traits>

#include "app/controls/TCombobox2.h"
#include "app/dialogs/TFHint.h"
#include "app/global/infos_rules.h"
#include "core/bankfile/snapshot.h"
#include "core/banks/bank_window.h"
#include "core/banks/bank_window_table.h"
#include "core/banktype/TSLIST.h"
#include "core/settings/TGLOBAL.h"
#include "midi/ports/system_ports.h"
#include "midi/trace/TFLog.h"
#include "platform/classlib/base/application.h"
#include "platform/classlib/controls/TButton.h"
#include "platform/classlib/controls/TCheckBox.h"
#include "platform/classlib/controls/TGroupBox.h"
#include "platform/classlib/controls/TLabel.h"
#include "platform/classlib/controls/TOutline.h"
#include "platform/classlib/controls/TRadioButton.h"
#include "platform/classlib/controls/TSpeedButton.h"
#include "platform/classlib/controls/TTabbedNotebook.h"
#include "platform/classlib/controls/make_control.h"
#include "platform/classlib/dialogs/file_dialogs.h"
#include "platform/classlib/dialogs/services.h"
#include "platform/classlib/forms/screen.h"
#include "platform/classlib/graphics/cursors.h"
#include "platform/os/files.h"

TFInfos* FInfos = nullptr;

namespace {

constexpr const char* kNoAutoSnapshot = "No auto snapshot";
constexpr const char* kNoteOn = "&Note on";
constexpr const char* kNoteOff = "&Note off";
constexpr const char* kRecord = "&Record";
constexpr const char* kPlay = "&Play";
constexpr const char* kStop = "&Stop !";
constexpr std::uint8_t kTestNote = 69;

TMidiOutput* OutputPort() {
  return GlobalSettings ? OutputOf(*GlobalSettings) : nullptr;
}
TMidiInput* InputPort() {
  return GlobalSettings ? InputOf(*GlobalSettings) : nullptr;
}

template <class T>
T* MakeCaptioned(TComponent& owner, TWinControl& parent, const std::string& name, TBounds bounds,
                 const std::string& caption) {
  T* control = MakeControl<T>(owner, parent, name, bounds);
  control->SetCaption(caption);
  if constexpr (std::is_same_v<T, TLabel>) control->SetTransparent(true);  // labels show their page
  return control;
}

}  // namespace

TFInfos::TFInfos(TComponent* owner) : TForm(owner) {
  SetName("FInfos");
  SetBorderStyle(bsDialog);
  SetBorderIcons(0);
  SetPosition(poScreenCenter);
  SetHelpContext(10);
  SetClientWidth(533);
  SetClientHeight(247);
  SetCaption("Global parameters");
  BuildControls();
  OnActivate = TNotifyEvent(this, &TFInfos::FormActivate, "FormActivate");
  OnClose = TCloseEvent(this, &TFInfos::FormClose, "FormClose");
  FInfos = this;
  FormCreate(this);
}

void TFInfos::BuildControls() {
  Notebook = MakeControl<TTabbedNotebook>(*this, *this, "Notebook", {0, 0, 533, 209});
  Notebook->SetPages({"&User Memory", "&Snapshots", "&Midi", "Se&quence", "Hel&p ..."});
  BuildUserMemoryPage(*Notebook->Page(0));
  BuildSnapshotsPage(*Notebook->Page(1));
  BuildMidiPage(*Notebook->Page(2));
  BuildSequencePage(*Notebook->Page(3));
  BuildHelpPage(*Notebook->Page(4));
  Notebook->SetPageIndex(kMidiPage);

  Help = MakeCaptioned<TButton>(*this, *this, "Help", {368, 216, 75, 25}, "&Help");
  Help->OnClick = TNotifyEvent(this, &TFInfos::HelpClick, "HelpClick");
  Exit = MakeCaptioned<TButton>(*this, *this, "Exit", {450, 216, 75, 25}, "&Exit");
  Exit->OnClick = TNotifyEvent(this, &TFInfos::ExitClick, "ExitClick");
  BuildDialogs();
}

void TFInfos::BuildUserMemoryPage(TWinControl& page) {
  Outline1 = MakeControl<TOutline>(*this, page, "Outline1", {8, 8, 441, 161});
  Outline1->SetItemSeparator("\\");
  Load = MakeCaptioned<TSpeedButton>(*this, page, "Load", {456, 8, 65, 25}, "&Load");
  Load->OnClick = TNotifyEvent(this, &TFInfos::LoadClick, "LoadClick");
}

void TFInfos::BuildSnapshotsPage(TWinControl& page) {
  AutoGroup =
      MakeCaptioned<TGroupBox>(*this, page, "AutoGroup", {8, 8, 513, 81}, "Auto load / save snapshot file");
  AutoSnap = MakeControl<TLabel>(*this, *AutoGroup, "AutoSnap", {8, 22, 465, 16});
  AutoSnap->SetAutoSize(false);
  AutoSnap->SetTransparent(true);
  AutoSnap->SetCaption(kNoAutoSnapshot);
  Setbutton = MakeCaptioned<TButton>(*this, *AutoGroup, "Setbutton", {8, 46, 97, 25}, "Se&t to ...");
  Setbutton->OnClick = TNotifyEvent(this, &TFInfos::SetbuttonClick, "SetbuttonClick");
  Suppress = MakeCaptioned<TButton>(*this, *AutoGroup, "Suppress", {112, 46, 97, 25}, "S&uppress");
  Suppress->OnClick = TNotifyEvent(this, &TFInfos::SuppressClick, "SuppressClick");
  Restore = MakeCaptioned<TButton>(*this, page, "Restore", {8, 104, 177, 25}, "&Restore a snaphot file");
  Restore->OnClick = TNotifyEvent(this, &TFInfos::RestoreClick, "RestoreClick");
  Save = MakeCaptioned<TButton>(*this, page, "Save", {192, 104, 177, 25}, "&Save as snapshot file");
  Save->OnClick = TNotifyEvent(this, &TFInfos::SaveClick, "SaveClick");
}

void TFInfos::BuildMidiPage(TWinControl& page) {
  MakeCaptioned<TLabel>(*this, page, "", {8, 4, 0, 0}, "Output device");
  OutDevice = MakeControl<TListbox2>(*this, page, "OutDevice", {8, 20, 241, 57});
  OutDevice->OnClick = TNotifyEvent(this, &TFInfos::OutDeviceChange, "OutDeviceChange");
  DevListOut = MakeControl<TListbox2>(*this, page, "DevListOut", {256, 20, 265, 57});
  DevListOut->SetTabStop(false);
  MakeCaptioned<TLabel>(*this, page, "", {8, 82, 0, 0}, "Input device");
  InDevice = MakeControl<TListbox2>(*this, page, "InDevice", {8, 98, 241, 44});
  InDevice->OnClick = TNotifyEvent(this, &TFInfos::InDeviceChange, "InDeviceChange");
  DevListIn = MakeControl<TListbox2>(*this, page, "DevListIn", {256, 98, 265, 44});
  DevListIn->SetTabStop(false);
  Test = MakeCaptioned<TSpeedButton>(*this, page, "Test", {8, 148, 89, 25}, kNoteOn);
  Test->OnClick = TNotifyEvent(this, &TFInfos::TestClick, "TestClick");
  Test->SetVisible(false);
  ShowLog = MakeCaptioned<TSpeedButton>(*this, page, "ShowLog", {104, 148, 89, 25}, "MIDI Trace");
  ShowLog->OnClick = TNotifyEvent(this, &TFInfos::ShowLogClick, "ShowLogClick");
  ShowLog->SetVisible(false);
}

void TFInfos::BuildSequencePage(TWinControl& page) {
  SendNote = MakeCaptioned<TRadioButton>(*this, page, "SendNote", {8, 16, 161, 17}, "Send one note");
  SendNote->SetChecked(true);
  SendNote->OnClick = TNotifyEvent(this, &TFInfos::SendNoteClick, "SendNoteClick");
  SendRec = MakeCaptioned<TRadioButton>(*this, page, "SendRec", {8, 40, 161, 17}, "Send sequence");
  SendRec->OnClick = TNotifyEvent(this, &TFInfos::SendRecClick, "SendRecClick");

  SeqGroup = MakeControl<TGroupBox>(*this, page, "SeqGroup", {184, 8, 337, 89});
  SeqGroup->SetVisible(false);
  lChannel = MakeCaptioned<TLabel>(*this, *SeqGroup, "lChannel", {8, 24, 0, 0}, "Sequence channel");
  lChannel->SetVisible(false);
  Channel = MakeControl<TCombobox2>(*this, *SeqGroup, "Channel", {120, 20, 57, 21});
  Channel->SetStyle(csDropDownList);
  for (const std::string& item : ChannelItems()) Channel->Items().Add(item);
  Channel->SetVisible(false);
  SendRecord = MakeCaptioned<TSpeedButton>(*this, *SeqGroup, "SendRecord", {8, 54, 89, 25}, kRecord);
  SendRecord->OnClick = TNotifyEvent(this, &TFInfos::SendRecordClick, "SendRecordClick");
  SendRecord->SetVisible(false);
  Play = MakeCaptioned<TSpeedButton>(*this, *SeqGroup, "Play", {104, 54, 89, 25}, kPlay);
  Play->OnClick = TNotifyEvent(this, &TFInfos::PlayClick, "PlayClick");
  Play->SetVisible(false);
  NotesOff = MakeCaptioned<TSpeedButton>(*this, *SeqGroup, "NotesOff", {200, 54, 89, 25}, "&Notes off");
  NotesOff->OnClick = TNotifyEvent(this, &TFInfos::NotesOffClick, "NotesOffClick");
  NotesOff->SetVisible(false);
}

void TFInfos::BuildHelpPage(TWinControl& page) {
  LanguageGroup = MakeCaptioned<TGroupBox>(*this, page, "LanguageGroup", {8, 8, 185, 65}, "Help language");
  English = MakeCaptioned<TRadioButton>(*this, *LanguageGroup, "English", {8, 20, 161, 17}, "English");
  English->SetChecked(true);
  English->OnClick = TNotifyEvent(this, &TFInfos::EnglishClick, "EnglishClick");
  Francais = MakeCaptioned<TRadioButton>(*this, *LanguageGroup, "Francais", {8, 40, 161, 17},
                                         "Fran\xE7"
                                         "ais");
  Francais->OnClick = TNotifyEvent(this, &TFInfos::FrancaisClick, "FrancaisClick");
  showtip = MakeCaptioned<TCheckBox>(*this, page, "showtip", {208, 12, 313, 17}, "Show 'Tip Of The Day'");
  showtip->OnClick = TNotifyEvent(this, &TFInfos::showtipClick, "showtipClick");
  showedt = MakeCaptioned<TCheckBox>(*this, page, "showedt", {208, 36, 313, 17},
                                     "Show controls help on 'edition' window");
  showedt->OnClick = TNotifyEvent(this, &TFInfos::showedtClick, "showedtClick");
  showbnk = MakeCaptioned<TCheckBox>(*this, page, "showbnk", {208, 60, 313, 17},
                                     "Show controls help on 'bank' window");
  showbnk->OnClick = TNotifyEvent(this, &TFInfos::showbnkClick, "showbnkClick");
  MainHelp = MakeCaptioned<TButton>(*this, page, "MainHelp", {8, 88, 97, 25}, "&Main Help");
  MainHelp->OnClick = TNotifyEvent(this, &TFInfos::MainHelpClick, "MainHelpClick");
}

void TFInfos::BuildDialogs() {
  OpenDialog1 = CreateComponent<TOpenDialog>(*this);
  OpenDialog1->SetName("OpenDialog1");
  OpenDialog1->Title = "Enter a snapshot file";
  OpenDialog1->DefaultExt = "snp";
  OpenDialog1->Filter = "Snapshot files (*.snp)|*.snp|All Files (*.*)|*.*";
  OpenDialog1->Options.Include(ofFileMustExist);
  SaveDialog1 = CreateComponent<TSaveDialog>(*this);
  SaveDialog1->SetName("SaveDialog1");
  SaveDialog1->Title = "Choose a snapshot file ...";
  SaveDialog1->DefaultExt = "snp";
  SaveDialog1->Filter = "Snapshot files (*.snp)|*.snp|All files (*.*)|*.*";
}

bool TFInfos::IsEnglish() const {
  return English->Checked();
}

void TFInfos::SetEnglish(bool english) {
  // Checking one radio button unchecks the other and runs its click handler.
  (english ? English : Francais)->SetChecked(true);
}

void TFInfos::FormCreate(TObject*) {
  OutDevice->Items().Clear();
  outCaps_.clear();
  const unsigned outputs = std::min(midiOutGetNumDevs(), kMaxListedDevices);
  for (unsigned device = 0; device < outputs; ++device) {
    MIDIOUTCAPS caps;
    midiOutGetDevCaps(device, &caps, sizeof caps);
    outCaps_.push_back(caps);
    OutDevice->Items().Add(std::string(caps.szPname, strnlen(caps.szPname, MAXPNAMELEN)));
  }
  InDevice->Items().Clear();
  inCaps_.clear();
  const unsigned inputs = std::min(midiInGetNumDevs(), kMaxListedDevices);
  for (unsigned device = 0; device < inputs; ++device) {
    MIDIINCAPS caps;
    midiInGetDevCaps(device, &caps, sizeof caps);
    inCaps_.push_back(caps);
    InDevice->Items().Add(std::string(caps.szPname, strnlen(caps.szPname, MAXPNAMELEN)));
  }
  Channel->SetItemIndex(0);
}

void TFInfos::FormActivate(TObject*) {
  NoBankOpen = true;
  for (int slot = 1; slot <= kBankWindowSlots; ++slot)
    if (BankWindowTable[slot]) NoBankOpen = false;
  Save->SetVisible(!NoBankOpen);
  AutoSnap->SetCaption(GlobalSettings ? GlobalSettings->SnapshotFile : "");
  DevListOut->Items().Clear();
  DevListIn->Items().Clear();
  if (!GlobalSettings) return SetVisible();
  if (GlobalSettings->OutDeviceIndex < OutDevice->Items().Count()) {
    OutDevice->SetItemIndex(GlobalSettings->OutDeviceIndex);
    OutDeviceChange(this);
  }
  if (GlobalSettings->InPort() && GlobalSettings->InDeviceIndex < InDevice->Items().Count()) {
    InDevice->SetItemIndex(GlobalSettings->InDeviceIndex);
    InDeviceChange(this);
  }
  SendRec->SetChecked(GlobalSettings->UseSequence != 0);
  SendNote->SetChecked(GlobalSettings->UseSequence == 0);
  if (FHint) {
    showedt->SetChecked(!FHint->HideEditionHelp);
    showbnk->SetChecked(!FHint->HideBankHelp);
  }
  showtip->SetChecked(GlobalSettings->ShowTips != 0);
  SetVisible();
}

void TFInfos::SetVisible() {
  const bool output = GlobalSettings && GlobalSettings->OutPort();
  const bool input = GlobalSettings && GlobalSettings->InPort();
  const InfosVisibility v = VisibilityFor(output, input, SendRec->Checked());
  Test->SetVisible(v.Test);
  Play->SetVisible(v.Play);
  NotesOff->SetVisible(v.NotesOff);
  SendRecord->SetVisible(v.SendRecord);
  Channel->SetVisible(v.Channel);
  lChannel->SetVisible(v.Channel);
  ShowLog->SetVisible(v.ShowLog);
  SeqGroup->SetVisible(v.SeqGroup);
}

void TFInfos::LoadClick(TObject*) {
  const TScreenCursor hourglass(crHourGlass);
  Outline1->Clear();
  if (!BankTypes) return;
  std::vector<OpenBank> banks;
  ListOpenBanks(banks, false, nullptr);
  int typeItem = 0;
  int bankItem = 0;
  for (const MemoryEntry& entry : UserMemoryEntries(*BankTypes, banks)) {
    if (entry.Level == 1)
      typeItem = Outline1->AddObject(0, entry.Text, const_cast<TSET*>(entry.BankType));
    else if (entry.Level == 2)
      bankItem = Outline1->AddChildObject(typeItem, entry.Text, entry.Window);
    else
      Outline1->AddChildObject(bankItem, entry.Text, entry.Window);
  }
}

bool TFInfos::Recording() const {
  const TMidiInput* input = InputPort();
  return input && input->ShortInputEnabled;
}

void TFInfos::MoveInputTo(int index) {
  GlobalSettings->InDeviceIndex = static_cast<std::uint16_t>(index);
  if (MidiPort* port = GlobalSettings->InPort()) {
    // A recording never moves to another device: it ends first.
    if (Recording() && port->Device() != index) StopRecording(this);
    port->SetDevice(static_cast<std::uint16_t>(index));
  }
}

void TFInfos::OutDeviceChange(TObject*) {
  DevListOut->Items().Clear();
  const int index = OutDevice->ItemIndex();
  if (index < 0 || !GlobalSettings) return SetVisible();
  for (const std::string& line : OutputDeviceLines(outCaps_[static_cast<std::size_t>(index)]))
    DevListOut->Items().Add(line);
  GlobalSettings->OutDeviceIndex = static_cast<std::uint16_t>(index);
  if (MidiPort* port = GlobalSettings->OutPort()) port->SetDevice(static_cast<std::uint16_t>(index));
  if (GlobalSettings->InPort() && InDevice->ItemIndex() >= 0) MoveInputTo(InDevice->ItemIndex());
  SetVisible();
}

void TFInfos::InDeviceChange(TObject*) {
  DevListIn->Items().Clear();
  const int index = InDevice->ItemIndex();
  if (index >= 0 && GlobalSettings) {
    for (const std::string& line : InputDeviceLines(inCaps_[static_cast<std::size_t>(index)]))
      DevListIn->Items().Add(line);
    MoveInputTo(index);
  }
  SetVisible();
}

void TFInfos::TestClick(TObject*) {
  TMidiOutput* output = OutputPort();
  if (!output) return;
  output->SetDeviceID(static_cast<std::int16_t>(GlobalSettings->OutDeviceIndex));
  if (Test->Caption() == kNoteOn) {
    Test->SetCaption(kNoteOff);
    output->SendShort(0x90, 1, kTestNote, 127);
  } else {
    Test->SetCaption(kNoteOn);
    output->SendShort(0x80, 1, kTestNote, 0);
  }
}

void TFInfos::ShowLogClick(TObject*) {
  if (FLog) FLog->Show();
}

void TFInfos::SendNoteClick(TObject*) {
  if (GlobalSettings) GlobalSettings->UseSequence = SendRec->Checked() ? 1 : 0;
  SetVisible();
}

void TFInfos::SendRecClick(TObject* sender) {
  SendNoteClick(sender);
}

void TFInfos::SendRecordClick(TObject*) {
  TMidiInput* input = InputPort();
  if (!input) return;
  input->SetDeviceID(GlobalSettings->InDeviceIndex);
  if (SendRecord->Caption() != kRecord) return StopRecording(this);
  TSEQ& sequence = AuditionSequence();
  sequence.Stop();
  input->Start();
  sequence.Clear();
  sequence.OnFull = TNotifyEvent(this, &TFInfos::StopRecording, "StopRecording");
  SendRecord->SetCaption(kStop);
  input->ShortInputEnabled = true;
  input->OnShortInput = TSHORTEVENT([&sequence](const TMidiEvent& event) { sequence.RecordEvent(event); });
  Play->SetVisible(false);
  NotesOff->SetVisible(false);
}

void TFInfos::StopRecording(TObject*) {
  SendRecord->SetCaption(kRecord);
  Play->SetCaption(kPlay);
  if (TMidiInput* input = InputPort()) {
    input->Stop();
    input->ShortInputEnabled = false;  // the handler stays for the next recording
  }
  SetVisible();
}

std::uint8_t TFInfos::SequenceChannel() const {
  return static_cast<std::uint8_t>(std::max(Channel->ItemIndex(), 0) + 1);
}

void TFInfos::PlayClick(TObject*) {
  TMidiOutput* output = OutputPort();
  if (!output) return;
  output->SetDeviceID(static_cast<std::int16_t>(GlobalSettings->OutDeviceIndex));
  if (Play->Caption() == kPlay) {
    Play->SetCaption(kStop);
    AuditionSequence().Play(SequenceChannel());
  } else {
    Play->SetCaption(kPlay);
    AuditionSequence().Stop();
  }
}

void TFInfos::NotesOffClick(TObject*) {
  TMidiOutput* output = OutputPort();
  if (!output) return;
  output->SetDeviceID(static_cast<std::int16_t>(GlobalSettings->OutDeviceIndex));
  output->SendShort(0xB0, SequenceChannel(), 123, 0);
}

void TFInfos::SetbuttonClick(TObject*) {
  if (!SaveDialog1->Execute()) return;
  AutoSnap->SetCaption(SaveDialog1->FileName);
  if (GlobalSettings) GlobalSettings->SnapshotFile = SaveDialog1->FileName;
}

void TFInfos::SuppressClick(TObject*) {
  AutoSnap->SetCaption(kNoAutoSnapshot);
  if (GlobalSettings) GlobalSettings->SnapshotFile.clear();
}

void TFInfos::RestoreClick(TObject*) {
  if (!OpenDialog1->Execute()) return;
  bool allClosed = true;
  for (int slot = 1; slot <= kBankWindowSlots && allClosed; ++slot)
    if (BankWindow* window = BankWindowTable[slot]) allClosed = CloseBankWindow(window);
  if (allClosed) LoadSnapshot(OpenDialog1->FileName);
  Close();
}

void TFInfos::SaveClick(TObject*) {
  if (!SaveDialog1->Execute()) return;
  SaveSnapshot(SaveDialog1->FileName);
  Close();
}

void TFInfos::EnglishClick(TObject*) {
  Francais->SetChecked(!English->Checked());
  // The help files sit in the program's folder, as start-up finds them.
  Application->HelpFile = ProgramDir() + (English->Checked() ? "/ENGLISH.HLP" : "/FRENCH.HLP");
}

void TFInfos::FrancaisClick(TObject*) {
  English->SetChecked(!Francais->Checked());
  Application->HelpFile = ProgramDir() + (English->Checked() ? "/ENGLISH.HLP" : "/FRENCH.HLP");
}

void TFInfos::showtipClick(TObject*) {
  if (GlobalSettings) GlobalSettings->ShowTips = showtip->Checked() ? 1 : 0;
}

void TFInfos::showedtClick(TObject*) {
  if (FHint) FHint->HideEditionHelp = !showedt->Checked();
}

void TFInfos::showbnkClick(TObject*) {
  if (FHint) FHint->HideBankHelp = !showbnk->Checked();
}

void TFInfos::MainHelpClick(TObject*) {
  HelpService().Jump("mSomm");
}

void TFInfos::HelpClick(TObject*) {
  HelpService().Jump("mOptions");
}

void TFInfos::ExitClick(TObject*) {
  Close();
}

void TFInfos::FormClose(TObject*, TCloseAction&) {
  Outline1->Clear();
  if (Recording()) StopRecording(this);
  if (Play->Caption() != kPlay) {
    Play->SetCaption(kPlay);
    AuditionSequence().Stop();
  }
}
