#include "receive_window_support.h"

#include "core/banks/bank_window.h"
#include "core/banktype/TSET.h"
#include "core/settings/TGLOBAL.h"
#include "midi/ports/system_ports.h"
#include "platform/classlib/forms/application_forms.h"

ReceiveWindowFixture::ReceiveWindowFixture(std::uint16_t outDevice, std::uint16_t inDevice) {
  GlobalSettings = std::make_unique<TGLOBAL>();
  GlobalSettings->SetMidiOut(std::make_unique<MidiOutputPort>());
  GlobalSettings->SetMidiIn(std::make_unique<MidiInputPort>());
  GlobalSettings->OutDeviceIndex = outDevice;
  GlobalSettings->InDeviceIndex = inDevice;
  GlobalSettings->OutPort()->SetDevice(outDevice);
  previousFactory_ = SetBankWindowFactory(std::make_unique<PlainBankWindowFactory>());
  BankWindowTable.Clear();
  form = CreateForm<TFRec>();
}

ReceiveWindowFixture::~ReceiveWindowFixture() {
  if (form->Visible()) form->Close();
  BankWindowTable.Clear();
  SetBankWindowFactory(std::move(previousFactory_));
  GlobalSettings.reset();
}

TFRec& ReceiveWindowFixture::Open(const TSET& type, BankWindow* calling) {
  form->BankType = &type;
  form->CallingBank = calling;
  form->StartReceive();
  form->Show();
  return *form;
}

BankWindow* ReceiveWindowFixture::NewBank(const TSET& type) {
  const std::uint8_t slot = TakeFreeBankSlot();
  if (slot == 0) return nullptr;
  BankWindow* window = BankWindowTable[slot];
  window->SetBankType(const_cast<TSET*>(&type));
  window->ShowWindow();
  return window;
}
