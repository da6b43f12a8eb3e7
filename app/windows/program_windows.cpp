#include "app/windows/program_windows.h"

#include "app/bank/TFBank.h"
#include "app/bank/bank_window_services.h"
#include "app/dialogs/TFAbout.h"
#include "app/dialogs/TFDataname.h"
#include "app/dialogs/TFDir.h"
#include "app/dialogs/TFHint.h"
#include "app/dialogs/TFIcon.h"
#include "app/dialogs/TFImport.h"
#include "app/dialogs/TFTip.h"
#include "app/global/TFInfos.h"
#include "app/menu/TFMenu.h"
#include "app/multicopy/TFFormat.h"
#include "app/multicopy/TFMcopy.h"
#include "app/multicopy/format_window_chooser.h"
#include "app/receive/TFRec.h"
#include "app/windows/TFConf.h"
#include "app/windows/TFFirst.h"
#include "app/windows/TFMessage.h"
#include "app/windows/placeholder_windows.h"
#include "core/banktype/TSET.h"
#include "core/settings/bank_cascade.h"
#include "midi/player/TMediaPlayer.h"
#include "midi/trace/TFLog.h"
#include "platform/classlib/controls/TRadioButton.h"
#include "platform/classlib/forms/application_forms.h"

namespace {

// What bank windows ask of the main window, the hint window, the rename dialog and Multi Copy.
class ProgramBankWindowServices : public BankWindowServices {
 public:
  ProgramBankWindowServices(TFMenu* menu, TFHint* hint, TFDataname* dataname, TFMcopy* multiCopy)
      : menu_(menu), hint_(hint), dataname_(dataname), multiCopy_(multiCopy) {}
  TSET* LastBankType() const override { return menu_->LastBankType(); }
  void SetLastBankType(TSET* bankType) override { menu_->SetLastBankType(bankType); }
  void ShowUsageHint(int kind) override { hint_->ShowUsageHint(static_cast<std::uint8_t>(kind)); }
  void HideUsageHint() override { hint_->Hide(); }
  std::optional<std::string> AskNewName(const std::string& name, int maxLength) override {
    return dataname_->AskName(name, maxLength);
  }
  TMediaPlayer& MediaPlayer() override { return *menu_->mPlayer; }
  void ShowMultiCopy(BankWindow& calling) override { multiCopy_->ShowFor(calling); }

 private:
  TFMenu* menu_;
  TFHint* hint_;
  TFDataname* dataname_;
  TFMcopy* multiCopy_;
};

class PlaceholderToolWindows : public ToolWindowMaker {
 public:
  TForm* CreateQuad() override { return CreateForm<PlaceholderWindow<kQuadLook>>(); }
  TForm* CreateVirtualKeyboard() override { return CreateForm<PlaceholderWindow<kvKeybLook>>(); }
};

std::unique_ptr<ToolWindowMaker>& ToolWindows() {
  static std::unique_ptr<ToolWindowMaker> maker = std::make_unique<PlaceholderToolWindows>();
  return maker;
}

}  // namespace

std::unique_ptr<ToolWindowMaker> SetToolWindowMaker(std::unique_ptr<ToolWindowMaker> maker) {
  std::swap(maker, ToolWindows());
  return maker;
}

ProgramWindows CreateProgramWindows() {
  ProgramWindows w;
  w.Menu = CreateForm<TFMenu>();
  auto* about = CreateForm<TFAbout>();
  w.About = about;
  auto* dataname = CreateForm<TFDataname>();
  CreateForm<TFImport>();
  w.Infos = CreateForm<TFInfos>();
  auto* multiCopy = CreateForm<TFMcopy>();
  auto* format = CreateForm<TFFormat>();
  CreateForm<TFError>();
  CreateForm<TFRec>();
  ToolWindows()->CreateQuad();
  w.VirtualKeyboard = ToolWindows()->CreateVirtualKeyboard();
  w.Hint = CreateForm<TFHint>();
  w.Log = CreateForm<TFLog>();
  w.First = CreateForm<TFFirst>();
  CreateForm<TFIcon>();
  w.Tip = CreateForm<TFTip>();
  w.Message = CreateForm<TFMessage>();
  CreateForm<TFDir>();
  w.Conf = CreateForm<TFConf>();
  w.Menu->SetDialogs(w.About, w.Infos);
  about->Language = w.Infos;
  w.Tip->Language = w.Infos;
  FConf = w.Conf;
  FMessageForm = w.Message;
  SetConfirmDialog(std::make_unique<FConfDialog>(w.Conf));
  SetProgressWindow(std::make_unique<FMessageProgress>(w.Message));
  SetBankWindowFactory(std::make_unique<TFBankFactory>());
  SetBankWindowServices(std::make_unique<ProgramBankWindowServices>(w.Menu, w.Hint, dataname, multiCopy));
  SetFormatChooser(std::make_unique<FormatWindowChooser>(*format));
  return w;
}

void ReleaseWindowServices() {
  SetConfirmDialog(std::make_unique<RecordingConfirmDialog>());
  SetProgressWindow(std::make_unique<RecordingProgressWindow>());
  SetBankWindowFactory(std::make_unique<PlainBankWindowFactory>());
  SetBankWindowServices(std::make_unique<PlainBankWindowServices>());
  SetFormatChooser(nullptr);
  FConf = nullptr;
  FMessageForm = nullptr;
}

WindowSettings ProgramSettingsWindows::Current() const {
  WindowSettings s;
  s.MenuLeft = static_cast<std::int16_t>(windows_.Menu->Left());
  s.MenuTop = static_cast<std::int16_t>(windows_.Menu->Top());
  s.French = windows_.Infos->Francais->Checked();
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
  windows_.Infos->SetEnglish(!s.French);
  windows_.VirtualKeyboard->SetBounds(s.KeyboardLeft, s.KeyboardTop, windows_.VirtualKeyboard->Width(),
                                      windows_.VirtualKeyboard->Height());
  windows_.Hint->HideBankHelp = s.HideBankHelp;
  windows_.Hint->HideEditionHelp = s.HideEditionHelp;
}
