#include "app/windows/program_windows.h"

#include "app/dialogs/TFDataname.h"
#include "app/dialogs/TFHint.h"
#include "app/menu/TFMenu.h"
#include "app/windows/TFConf.h"
#include "app/windows/TFFirst.h"
#include "app/windows/TFMessage.h"
#include "app/windows/placeholder_windows.h"
#include "core/banktype/TSET.h"
#include "core/settings/bank_cascade.h"
#include "platform/classlib/forms/application_forms.h"

ProgramWindows CreateProgramWindows() {
  ProgramWindows w;
  w.Menu = CreateForm<TFMenu>();
  w.About = CreateForm<TFAbout>();
  CreateForm<TFDataname>();
  CreateForm<TFImport>();
  w.Infos = CreateForm<TFInfos>();
  CreateForm<TFMcopy>();
  CreateForm<TFFormat>();
  CreateForm<TFError>();
  CreateForm<TFRec>();
  CreateForm<TFQuad>();
  w.VirtualKeyboard = CreateForm<TFvKeyb>();
  w.Hint = CreateForm<TFHint>();
  CreateForm<TFLog>();
  w.First = CreateForm<TFFirst>();
  CreateForm<TFIcon>();
  CreateForm<TFTip>();
  w.Message = CreateForm<TFMessage>();
  CreateForm<TFDir>();
  w.Conf = CreateForm<TFConf>();
  w.Menu->SetDialogs(w.About, w.Infos);
  FConf = w.Conf;
  FMessageForm = w.Message;
  SetConfirmDialog(std::make_unique<FConfDialog>(w.Conf));
  SetProgressWindow(std::make_unique<FMessageProgress>(w.Message));
  return w;
}

void ReleaseWindowServices() {
  SetConfirmDialog(std::make_unique<RecordingConfirmDialog>());
  SetProgressWindow(std::make_unique<RecordingProgressWindow>());
  FConf = nullptr;
  FMessageForm = nullptr;
}

WindowSettings ProgramSettingsWindows::Current() const {
  WindowSettings s;
  s.MenuLeft = static_cast<std::int16_t>(windows_.Menu->Left());
  s.MenuTop = static_cast<std::int16_t>(windows_.Menu->Top());
  s.French = windows_.Infos->Francais;
  s.KeyboardLeft = static_cast<std::int16_t>(windows_.VirtualKeyboard->Left());
  s.KeyboardTop = static_cast<std::int16_t>(windows_.VirtualKeyboard->Top());
  // Until a bank window asked for it, the name read at start-up is kept.
  s.LastBankType = windows_.Menu->LastBankType() ? windows_.Menu->LastBankType()->Name : LastBankTypeName;
  s.HideBankHelp = windows_.Hint->HideBankHelp;
  s.HideEditionHelp = windows_.Hint->HideEditionHelp;
  return s;
}

void ProgramSettingsWindows::Apply(const WindowSettings& s) {
  windows_.Menu->SetBounds(s.MenuLeft, s.MenuTop, windows_.Menu->Width(), windows_.Menu->Height());
  windows_.Infos->Francais = s.French;
  windows_.VirtualKeyboard->SetBounds(s.KeyboardLeft, s.KeyboardTop, windows_.VirtualKeyboard->Width(),
                                      windows_.VirtualKeyboard->Height());
  windows_.Hint->HideBankHelp = s.HideBankHelp;
  windows_.Hint->HideEditionHelp = s.HideEditionHelp;
}
