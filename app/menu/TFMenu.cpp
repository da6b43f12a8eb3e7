#include "app/menu/TFMenu.h"

#include "app/menu/bar_rules.h"
#include "app/menu/delayed_sound_send.h"
#include "core/banks/delayed_send.h"
#include "core/banktype/TSLIST.h"
#include "core/common/confirm.h"
#include "core/startup/new_bank_window.h"
#include "midi/player/TMediaPlayer.h"
#include "platform/classlib/base/application.h"
#include "platform/classlib/controls/TImage.h"
#include "platform/classlib/controls/TShape.h"
#include "platform/classlib/controls/TSpeedButton.h"
#include "platform/classlib/controls/make_control.h"
#include "platform/classlib/forms/application_forms.h"
#include "platform/classlib/forms/screen.h"
#include "platform/classlib/graphics/cursors.h"
#include "platform/classlib/graphics/resources.h"
#include "platform/classlib/menus/TPopupMenu.h"

TFMenu* FMenu = nullptr;

namespace {

constexpr std::uint32_t kBlinkMs = 1500;
constexpr std::uint32_t kSendDelayMs = 400;

// The send timer as the edition controls and bank windows reach it.
class MenuSendHost : public DelayedSendHost {
 public:
  explicit MenuSendHost(TFMenu& menu) : menu_(menu) {}
  void Restart() override {
    menu_.Timer.SetEnabled(false);
    menu_.Timer.SetEnabled(true);
  }
  void TimerTimer() override { menu_.TimerTimer(); }

 private:
  TFMenu& menu_;
};

}  // namespace

TFMenu::TFMenu(TComponent* owner) : TForm(owner) {
  SetName("FMenu");
  SetBorderStyle(bsNone);
  SetBorderIcons(0);
  SetHelpContext(1);
  HorzScrollBar().SetVisible(false);
  SetClientWidth(160);
  SetClientHeight(32);
  SetCaption(Application->Title);
  BuildControls();
  OnActivate = TNotifyEvent(this, &TFMenu::FormActivate, "FormActivate");
  SetIcon(Icon1->Picture().Icon());
  FMenu = this;
  previousHost_ = SetDelayedSendHost(std::make_unique<MenuSendHost>(*this));
}

TFMenu::~TFMenu() {
  SetDelayedSendHost(std::move(previousHost_));
  if (FMenu == this) FMenu = nullptr;
}

void TFMenu::BuildControls() {
  Icon1 = MakeControl<TImage>(*this, *this, "Icon1", {0, 0, 32, 32});
  Icon1->Picture().Icon().Assign(*LoadIconResource("Main1"));
  Icon1->SetAutoSize(true);
  Icon2 = MakeControl<TImage>(*this, *this, "Icon2", {0, 0, 32, 32});
  Icon2->Picture().Icon().Assign(*LoadIconResource("Main2"));
  Icon2->SetStretch(true);
  Icon2->SetVisible(false);
  for (TImage* icon : {Icon1, Icon2}) {
    icon->OnDblClick = TNotifyEvent(this, &TFMenu::Icon1DblClick, "Icon1DblClick");
    icon->OnMouseDown = TMouseEvent(this, &TFMenu::Icon1MouseDown, "Icon1MouseDown");
    icon->OnMouseMove = TMouseMoveEvent(this, &TFMenu::Icon1MouseMove, "Icon1MouseMove");
  }

  Tobank = MakeBarButton("Tobank", 32, "NewBank", "New bank", true);
  Tobank->OnClick = TNotifyEvent(this, &TFMenu::TobankClick, "TobankClick");
  ToInfo = MakeBarButton("ToInfo", 64, "GlobalParameters", "Global parameters", true);
  ToInfo->OnClick = TNotifyEvent(this, &TFMenu::ToInfoClick, "ToInfoClick");
  ToAbout = MakeBarButton("ToAbout", 96, "About", "About", false);
  ToAbout->OnClick = TNotifyEvent(this, &TFMenu::ToAboutClick, "ToAboutClick");
  Exit = MakeBarButton("Exit", 128, "Leave", "Exit", false);
  Exit->OnClick = TNotifyEvent(this, &TFMenu::ExitClick, "ExitClick");

  Timer1.SetInterval(kBlinkMs);
  Timer1.SetOnTimer([this] { Timer1Timer(); });
  Timer.SetEnabled(false);
  Timer.SetInterval(kSendDelayMs);
  Timer.SetOnTimer([this] { TimerTimer(); });

  mPlayer = CreateComponent<TMediaPlayer>(*this);
  mPlayer->SetName("mPlayer");

  ExecPopupMenu2 = CreateComponent<TPopupMenu>(*this);
  ExecPopupMenu2->SetName("ExecPopupMenu2");
  Save2 = MakePopupItem("Save2", "Save", scCtrl | 'C');
  Restore2 = MakePopupItem("Restore2", "Restore", scCtrl | 'V');
  StartStopsequence2 = MakePopupItem("StartStopsequence2", "Start/Stop sequ.", scCtrl | 'S');
  Randomize2 = MakePopupItem("Randomize2", "Randomize", scCtrl | 'R');
  Quadraticmixture2 = MakePopupItem("Quadraticmixture2", "Quadratic mixture", scCtrl | 'Q');
  Virtualkeyboard2 = MakePopupItem("Virtualkeyboard2", "Virtual keyboard", scCtrl | 'K');
  Sendwholebank2 = MakePopupItem("Sendwholebank2", "Send whole bank", scCtrl | 'H');
  Exit3 = MakePopupItem("Exit3", "Exit", 0);

  // Outside the visible bar: the edition windows copy these pictures and this frame.
  for (int i = 0; i < 9; ++i) {
    const std::string name = "Image_Sample" + std::to_string(i);
    Image_Sample[i] = MakeControl<TImage>(*this, *this, name, {168 + 20 * i, 8, 16, 16});
    Image_Sample[i]->Picture().Bitmap().Assign(*LoadBitmapResource(name));
  }
  Rct = MakeControl<TShape>(*this, *this, "Rct", {168, 28, 65, 65});
  Rct->Tag = 99;
  Rct->Brush().SetStyle(bsClear);
  Rct->Pen().SetColor(clRed);
  Rct->Pen().SetWidth(2);
  Rct->Pen().SetStyle(psInsideFrame);
  Rct->SetEnabled(false);
}

TSpeedButton* TFMenu::MakeBarButton(const char* name, int left, const char* glyph, const char* hint,
                                    bool showHint) {
  auto* button = MakeControl<TSpeedButton>(*this, *this, name, {left, 0, 32, 32});
  button->Glyph().Assign(*LoadBitmapResource(glyph));
  button->SetHint(hint);
  button->SetShowHint(showHint);
  button->SetCursor(crHandPoint);
  return button;
}

TMenuItem* TFMenu::MakePopupItem(const char* name, const char* caption, TShortCut shortCut) {
  auto* item = CreateComponent<TMenuItem>(*this);
  item->SetName(name);
  item->SetCaption(caption);
  item->SetShortCut(shortCut);
  ExecPopupMenu2->Items().Add(item);
  return item;
}

void TFMenu::SetDialogs(TForm* about, TForm* infos) {
  about_ = about;
  infos_ = infos;
}

BankWindow* TFMenu::NewBankWindow() {
  return ::NewBankWindow();
}

EditionWindow* TFMenu::ActiveEditor() const {
  return ::ActiveEditor();
}

void TFMenu::FormActivate(TObject*) {
  TForm* about = about_.Get();
  const bool aboutVisible = about && about->Visible();
  if (auto place = KeepBarOnScreen({BoundsRect(), Screen().Width(), Screen().Height(), aboutVisible}))
    SetBounds(place->X, place->Y, Width(), Height());
  if (aboutVisible) about->BringToFront();
}

void TFMenu::Icon1DblClick(TObject*) {
  MinimizeApplication();
}

void TFMenu::Icon1MouseDown(TObject*, TMouseButton, TShiftState, int x, int y) {
  dragOffsetX_ = static_cast<std::int16_t>(x);
  dragOffsetY_ = static_cast<std::int16_t>(y);
}

void TFMenu::Icon1MouseMove(TObject*, TShiftState shift, int x, int y) {
  if (!(shift & ssLeft)) return;
  SetBounds(Left() + x - dragOffsetX_, Top() + y - dragOffsetY_, Width(), Height());
}

void TFMenu::TobankClick(TObject*) {
  if (!BankTypes || BankTypes->Count() == 0) {
    ShowConfirm("Error", "Please first define a bank type ...", false, "Ok");
    return;
  }
  NewBankWindow();
}

void TFMenu::ToInfoClick(TObject*) {
  if (TForm* infos = infos_.Get()) infos->ShowModal();
}

void TFMenu::ToAboutClick(TObject*) {
  if (TForm* about = about_.Get()) about->ShowModal();
}

void TFMenu::ExitClick(TObject*) {
  if (CloseBankWindowsForExit()) Close();
}

void TFMenu::Timer1Timer() {
  const bool secondShown = !Icon2->Visible();
  Icon2->SetVisible(secondShown);
  Icon1->SetVisible(!secondShown);
  SetIcon((secondShown ? Icon2 : Icon1)->Picture().Icon());
}

void TFMenu::TimerTimer() {
  Timer.SetEnabled(false);
  SendActiveEditorSound();
}
