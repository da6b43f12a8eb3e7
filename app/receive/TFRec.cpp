#include "app/receive/TFRec.h"

#include <exception>
#include <optional>
#include <span>

#include "app/controls/THexaEdit.h"
#include "app/receive/receive_rules.h"
#include "app/receive/reception_port.h"
#include "core/banks/bank_editors.h"
#include "core/banks/bank_window.h"
#include "core/banks/bank_window_table.h"
#include "core/banktype/TSET.h"
#include "core/settings/TGLOBAL.h"
#include "core/sysex/sysex_template.h"
#include "midi/output/sysex_send.h"
#include "midi/ports/system_ports.h"
#include "midi/trace/TFLog.h"
#include "platform/classlib/base/application.h"
#include "platform/classlib/controls/TButton.h"
#include "platform/classlib/controls/TGroupBox.h"
#include "platform/classlib/controls/TLabel.h"
#include "platform/classlib/controls/TMemo.h"
#include "platform/classlib/controls/TSpeedButton.h"
#include "platform/os/delay.h"

TFRec* FRec = nullptr;

namespace {

template <class Control>
Control* Make(TForm& form, TWinControl* parent, const char* name, int left, int top, int width, int height,
              const char* caption = nullptr) {
  Control* control = CreateComponent<Control>(form);
  control->SetName(name);
  control->SetParent(parent);
  control->SetBounds(left, top, width, height);
  if (caption) control->SetCaption(caption);
  return control;
}

// Runs its action when the scope ends, however it ends.
template <class Action>
class AtScopeEnd {
 public:
  explicit AtScopeEnd(Action action) : action_(std::move(action)) {}
  ~AtScopeEnd() { action_(); }
  AtScopeEnd(const AtScopeEnd&) = delete;
  AtScopeEnd& operator=(const AtScopeEnd&) = delete;

 private:
  Action action_;
};

}  // namespace

TFRec::TFRec(TComponent* owner) : TForm(owner) {
  SetName("FRec");
  SetBorderStyle(bsDialog);
  SetBorderIcons(0);
  SetPosition(poScreenCenter);
  SetHelpContext(2);
  SetClientWidth(400);
  SetClientHeight(318);
  SetCaption("MIDI IN receive");
  BuildControls();
  OnCreate = TNotifyEvent(this, &TFRec::FormCreate, "FormCreate");
  OnClose = TCloseEvent(this, &TFRec::FormClose, "FormClose");
  FRec = this;
}

TFRec::~TFRec() {
  StopInput();
  if (FRec == this) FRec = nullptr;
}

void TFRec::BuildControls() {
  Out = Make<TGroupBox>(*this, this, "Out", 8, 4, 384, 108, "Output");
  Label7 = Make<TLabel>(*this, Out, "Label7", 8, 16, 200, 13, "Preamble (Mode change ...)");
  Mode = Make<THexaEdit>(*this, Out, "Mode", 8, 32, 288, 21);
  Mode->Withc = true;
  Mode->OnChange = TNotifyEvent(this, &TFRec::ModeChange, "ModeChange");
  Mode->OnExit = TNotifyEvent(this, &TFRec::ModeExit, "ModeExit");
  SendMode = Make<TButton>(*this, Out, "SendMode", 304, 30, 72, 25, "Se&nd");
  SendMode->SetVisible(false);
  SendMode->OnClick = TNotifyEvent(this, &TFRec::SendModeClick, "SendModeClick");
  Label4 = Make<TLabel>(*this, Out, "Label4", 8, 60, 200, 13, "Bank request (RQ1)");
  RQ1 = Make<THexaEdit>(*this, Out, "RQ1", 8, 76, 288, 21);
  RQ1->Witha = true;
  RQ1->Withl = true;
  RQ1->Withc = true;
  RQ1->Withk = true;
  RQ1->OnChange = TNotifyEvent(this, &TFRec::RQ1Change, "RQ1Change");
  RQ1->OnExit = TNotifyEvent(this, &TFRec::RQ1Exit, "RQ1Exit");
  SendRQ1 = Make<TButton>(*this, Out, "SendRQ1", 304, 74, 72, 25, "&Send");
  SendRQ1->SetVisible(false);
  SendRQ1->OnClick = TNotifyEvent(this, &TFRec::SendRQ1Click, "SendRQ1Click");

  Input = Make<TGroupBox>(*this, this, "Input", 8, 116, 384, 84, "Input");
  Label1 = Make<TLabel>(*this, Input, "Label1", 16, 20, 64, 13, "Received");
  Rec = Make<TLabel>(*this, Input, "Rec", 96, 20, 40, 13, "0000");
  Label2 = Make<TLabel>(*this, Input, "Label2", 16, 40, 64, 13, "SysEx Ok");
  Ok = Make<TLabel>(*this, Input, "Ok", 96, 40, 40, 13, "0000");
  Label5 = Make<TLabel>(*this, Input, "Label5", 140, 40, 8, 13, "/");
  Wok = Make<TLabel>(*this, Input, "Wok", 152, 40, 40, 13, "0000");
  Label3 = Make<TLabel>(*this, Input, "Label3", 16, 60, 64, 13, "Sounds");
  Sounds = Make<TLabel>(*this, Input, "Sounds", 96, 60, 40, 13, "0000");
  Label6 = Make<TLabel>(*this, Input, "Label6", 140, 60, 8, 13, "/");
  Wsounds = Make<TLabel>(*this, Input, "Wsounds", 152, 60, 40, 13, "0000");
  ShowLog = Make<TSpeedButton>(*this, Input, "ShowLog", 296, 16, 76, 25, "&Trace");
  ShowLog->OnClick = TNotifyEvent(this, &TFRec::ShowLogClick, "ShowLogClick");
  Reset = Make<TButton>(*this, Input, "Reset", 296, 48, 76, 25, "&Reset");
  Reset->OnClick = TNotifyEvent(this, &TFRec::ResetClick, "ResetClick");

  Label8 = Make<TLabel>(*this, this, "Label8", 8, 206, 80, 13, "Comments");
  Comments = Make<TMemo>(*this, this, "Comments", 8, 222, 384, 56);
  Comments->SetReadOnly(true);
  Comments->SetWordWrap(true);

  Exit = Make<TButton>(*this, this, "Exit", 8, 286, 89, 25, "&Exit");
  Exit->SetCancel(true);
  Exit->OnClick = TNotifyEvent(this, &TFRec::ExitClick, "ExitClick");
  Create = Make<TButton>(*this, this, "Create", 152, 286, 116, 25, "&Create new bank");
  Create->SetVisible(false);
  Create->OnClick = TNotifyEvent(this, &TFRec::CreateClick, "CreateClick");
  Update = Make<TButton>(*this, this, "Update", 276, 286, 116, 25, "&Update this bank");
  Update->SetVisible(false);
  Update->OnClick = TNotifyEvent(this, &TFRec::UpdateClick, "UpdateClick");
}

void TFRec::FormCreate(TObject*) {
  reception_.reset();
}

TMidiOutput* TFRec::OutputPort() const {
  return GlobalSettings ? OutputOf(*GlobalSettings) : nullptr;
}

TMidiInput* TFRec::InputPort() const {
  return GlobalSettings ? InputOf(*GlobalSettings) : nullptr;
}

void TFRec::PointOutputAtDevice(TMidiOutput& port) const {
  port.SetDeviceID(SendDevice(*BankType, GlobalSettings->OutDeviceIndex));
}

void TFRec::StartReceive() {
  if (!BankType) return;
  Comments->SetText(BankType->ReceiveComment);
  reception_ = std::make_unique<Reception>(*BankType);
  if (TMidiInput* input = InputPort()) {
    const std::uint16_t device = BankType->InputDevice >= 0
                                     ? static_cast<std::uint16_t>(BankType->InputDevice)
                                     : GlobalSettings->InDeviceIndex;
    if (input->DeviceID() != device) input->SetDeviceID(device);
    if (input->Start()) input->OnSysExInput = TSYSEXEVENT(this, &TFRec::SysEx, "SysEx");
  }
  Wsounds->SetCaption(std::to_string(ExpectedSounds(*BankType)));
  Wok->SetCaption(std::to_string(ExpectedMessages(*BankType)));
  ShowCounts();
  Update->SetVisible(false);
  Create->SetVisible(false);
  Out->SetVisible(true);
  const bool output = OutputPort() != nullptr;
  RQ1->SetVisible(output);
  RQ1->SetText(BankType->BankRequestTemplate);
  Mode->SetVisible(output);
  Mode->SetText(BankType->PreambleTemplate);
  RQ1Change(RQ1);
  ModeChange(Mode);
}

void TFRec::ShowCounts() {
  Rec->SetCaption(std::to_string(reception_ ? reception_->ReceivedCount() : 0));
  Ok->SetCaption(std::to_string(reception_ ? reception_->AcceptedCount() : 0));
  Sounds->SetCaption(std::to_string(reception_ ? reception_->SoundCount() : 0));
  if (reception_ && reception_->Complete()) {
    Out->SetVisible(false);
    Create->SetVisible(true);
    Update->SetVisible(true);
  }
}

void TFRec::ModeChange(TObject*) {
  SendMode->SetVisible(SendButtonVisible(Mode->Text(), OutputPort() != nullptr));
}

void TFRec::RQ1Change(TObject*) {
  SendRQ1->SetVisible(SendButtonVisible(RQ1->Text(), OutputPort() != nullptr));
}

void TFRec::ModeExit(TObject*) {
  if (auto padded = TemplateTextOnExit(Mode->Text())) Mode->SetText(*padded);
}

void TFRec::RQ1Exit(TObject*) {
  if (auto padded = TemplateTextOnExit(RQ1->Text())) RQ1->SetText(*padded);
}

void TFRec::SendModeClick(TObject*) {
  TMidiOutput* output = OutputPort();
  if (!output || !BankType) return;
  SendMode->SetEnabled(false);
  AtScopeEnd enable([this] { SendMode->SetEnabled(true); });
  // The preamble goes to the device the port has now.
  output->SendHexString(InsertChannel(Mode->Text(), BankType->MidiChannel));
  Delay(BankType->MessageDelay);
}

void TFRec::SendRQ1Click(TObject*) {
  TMidiOutput* output = OutputPort();
  if (!output || !reception_) return;
  reception_->DropRequest();
  SendRQ1->SetEnabled(true);
  if (RQ1->Text().empty()) return;
  try {
    const SysExMessage* first = reception_->BeginRequest(RQ1->Text());
    if (!first) return;
    SendRQ1->SetEnabled(false);  // until Reset or close
    PointOutputAtDevice(*output);
    SendSysExMessage(first, *output);
  } catch (...) {
    reception_->DropRequest();
    SendRQ1->SetEnabled(true);
    throw;
  }
}

void TFRec::SysEx(const std::uint8_t* FromBuffer, std::int32_t Size) {
  if (!reception_) return;
  Reset->SetEnabled(false);
  TMidiOutput* port = OutputPort();
  std::optional<PortReceptionOutput> output;
  if (port) output.emplace(*port, *BankType, GlobalSettings->OutDeviceIndex);
  const std::span<const std::uint8_t> message(FromBuffer, Size > 0 ? static_cast<std::size_t>(Size) : 0);
  std::exception_ptr error;
  try {
    reception_->Receive(message, output ? &*output : nullptr);
  } catch (...) {
    error = std::current_exception();
  }
  ShowCounts();
  Reset->SetEnabled(true);
  // Shown once the handler's steps are done. The input goes on delivering while the box is up,
  // so a run of failing messages is told by its first box only: a box per message would nest
  // one modal loop inside another for every message the instrument sends.
  if (error && !showingError_) {
    showingError_ = true;
    struct Lowered {
      bool& flag;
      ~Lowered() { flag = false; }
    } lowered{showingError_};
    try {
      std::rethrow_exception(error);
    } catch (...) {
      Application->HandleException(this);
    }
  }
}

void TFRec::StopInput() {
  if (TMidiInput* input = InputPort()) {
    input->Stop();
    input->OnSysExInput = TSYSEXEVENT();
  }
}

void TFRec::ResetClick(TObject*) {
  StopInput();
  if (reception_) reception_->DropRequest();
  SendRQ1->SetEnabled(true);
  reception_.reset();
  StartReceive();
}

void TFRec::ShowLogClick(TObject*) {
  if (FLog) FLog->Show();
}

void TFRec::ExitClick(TObject*) {
  Close();
}

void TFRec::CreateClick(TObject*) {
  if (!reception_ || !reception_->ReceivedList() || !BankType) return;
  const std::uint8_t slot = TakeFreeBankSlot();
  if (slot == 0) return;  // eight bank windows are open: the window stays
  BankWindow* window = BankWindowTable[slot];
  window->ShowWindow();
  window->SetBankType(const_cast<TSET*>(BankType));
  SoundList received = reception_->TakeList();
  window->Append(received.get());
  window->Sounds1Click();
  Close();
}

void TFRec::UpdateClick(TObject*) {
  if (!reception_ || !reception_->ReceivedList() || !CallingBank) return;
  // The calling bank may have been closed while the window was open.
  bool open = false;
  for (int slot = 1; slot <= kBankWindowSlots; ++slot) open = open || BankWindowTable[slot] == CallingBank;
  if (!open) return;
  CloseEditorsOfBank(*CallingBank);
  CallingBank->ReplaceSoundList(nullptr);  // replaced without the "not saved" question
  SoundList received = reception_->TakeList();
  CallingBank->Append(received.get());
  CallingBank->SetNamesVisible(false);
  CallingBank->Reset();
  Close();
}

void TFRec::FormClose(TObject*, TCloseAction&) {
  StopInput();
  if (reception_) reception_->DropRequest();
  SendRQ1->SetEnabled(true);
  reception_.reset();
}
