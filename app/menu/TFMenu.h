// The main window: a borderless tool bar that opens bank windows, the Global parameters window and
// the About box, and ends the program. It also carries what the other windows share: the one-shot
// send timer of edited sounds, the active edition window, the bank type new bank windows start
// with, the edition windows' popup menu, their button pictures, the red frame shape and the
// player of MIDI files.
#pragma once

#include "platform/classlib/controls/guarded.h"
#include "platform/classlib/forms/TForm.h"
#include "platform/classlib/menus/shortcuts.h"
#include "platform/os/timer.h"

class BankWindow;
class EditionWindow;
class TImage;
class TMediaPlayer;
class TMenuItem;
class TPopupMenu;
class TSET;
class TShape;
class TSpeedButton;
class DelayedSendHost;

class TFMenu : public TForm {
 public:
  explicit TFMenu(TComponent* owner);
  ~TFMenu() override;
  std::string ClassName() const override { return "TFMenu"; }

  // The windows the buttons open modally; until they are given, the buttons open nothing.
  void SetDialogs(TForm* about, TForm* infos);

  // A new bank window in the first free slot, on the cascade and shown; nullptr when all eight
  // slots are in use.
  BankWindow* NewBankWindow();
  // The edition window whose sound the send timer sends.
  EditionWindow* ActiveEditor() const;
  // The type a new bank window selects first; set once per run, and its name is stored at exit.
  TSET* LastBankType() const { return lastBankType_; }
  void SetLastBankType(TSET* bankType) { lastBankType_ = bankType; }

  void FormActivate(TObject* sender);
  void Icon1DblClick(TObject* sender);
  void Icon1MouseDown(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);
  void Icon1MouseMove(TObject* sender, TShiftState shift, int x, int y);
  void TobankClick(TObject* sender);
  void ToInfoClick(TObject* sender);
  void ToAboutClick(TObject* sender);
  // Saves the automatic snapshot when due, closes the bank windows and then this window; a bank
  // window that keeps its unsaved changes stops the exit.
  void ExitClick(TObject* sender);
  // Both pictures change places; the window's icon follows the one shown.
  void Timer1Timer();
  // The send timer's handler: the timer goes off, then the active editor's sound is sent.
  void TimerTimer();

  TImage* Icon1 = nullptr;
  TImage* Icon2 = nullptr;
  TSpeedButton* Tobank = nullptr;
  TSpeedButton* ToInfo = nullptr;
  TSpeedButton* ToAbout = nullptr;
  TSpeedButton* Exit = nullptr;
  TTimer Timer1;
  TTimer Timer;
  TMediaPlayer* mPlayer = nullptr;  // plays the MIDI file of "Create &MIDI file and send"
  TPopupMenu* ExecPopupMenu2 = nullptr;
  TMenuItem* Save2 = nullptr;
  TMenuItem* Restore2 = nullptr;
  TMenuItem* StartStopsequence2 = nullptr;
  TMenuItem* Randomize2 = nullptr;
  TMenuItem* Quadraticmixture2 = nullptr;
  TMenuItem* Virtualkeyboard2 = nullptr;
  TMenuItem* Sendwholebank2 = nullptr;
  TMenuItem* Exit3 = nullptr;
  TImage* Image_Sample[9] = {};
  TShape* Rct = nullptr;

 private:
  void BuildControls();
  TSpeedButton* MakeBarButton(const char* name, int left, const char* glyph, const char* hint, bool showHint);
  TMenuItem* MakePopupItem(const char* name, const char* caption, TShortCut shortCut);

  std::int16_t dragOffsetX_ = 0;
  std::int16_t dragOffsetY_ = 0;
  TSET* lastBankType_ = nullptr;
  TGuarded<TForm> about_;
  TGuarded<TForm> infos_;
  std::unique_ptr<DelayedSendHost> previousHost_;
};

// The program's main window once it is made; nullptr before and after.
extern TFMenu* FMenu;
