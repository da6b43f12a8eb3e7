// "Global parameters": what is in memory, the snapshots, the global MIDI devices with a test
// note and the trace, the audition choice with the sequence's recording and playback, and the
// help language and show options. Start-up reads and sets its language radio buttons.
#pragma once

#include <vector>

#include "app/dialogs/help_language.h"
#include "platform/classlib/forms/TForm.h"
#include "platform/mmsystem/mmsystem.h"

class TButton;
class TCheckBox;
class TCombobox2;
class TGroupBox;
class TLabel;
class TListbox2;
class TOpenDialog;
class TOutline;
class TRadioButton;
class TSaveDialog;
class TSpeedButton;
class TTabbedNotebook;
class TWinControl;

class TFInfos : public TForm, public HelpLanguage {
 public:
  static constexpr int kMidiPage = 2;

  explicit TFInfos(TComponent* owner);
  std::string ClassName() const override { return "TFInfos"; }

  bool IsEnglish() const override;
  void SetEnglish(bool english) override;

  void FormCreate(TObject* sender);
  void FormActivate(TObject* sender);
  void FormClose(TObject* sender, TCloseAction& action);
  // Shows the controls the ports allow; the form's own SetVisible(bool) stays as it is.
  using TForm::SetVisible;
  void SetVisible();
  void LoadClick(TObject* sender);
  void OutDeviceChange(TObject* sender);
  void InDeviceChange(TObject* sender);
  void TestClick(TObject* sender);
  void ShowLogClick(TObject* sender);
  void SendNoteClick(TObject* sender);
  void SendRecClick(TObject* sender);
  void SendRecordClick(TObject* sender);
  void StopRecording(TObject* sender);
  void PlayClick(TObject* sender);
  void NotesOffClick(TObject* sender);
  void SetbuttonClick(TObject* sender);
  void SuppressClick(TObject* sender);
  void RestoreClick(TObject* sender);
  void SaveClick(TObject* sender);
  void EnglishClick(TObject* sender);
  void FrancaisClick(TObject* sender);
  void showtipClick(TObject* sender);
  void showedtClick(TObject* sender);
  void showbnkClick(TObject* sender);
  void MainHelpClick(TObject* sender);
  void HelpClick(TObject* sender);
  void ExitClick(TObject* sender);

  TTabbedNotebook* Notebook = nullptr;
  // "&User Memory"
  TOutline* Outline1 = nullptr;
  TSpeedButton* Load = nullptr;
  // "&Snapshots"
  TGroupBox* AutoGroup = nullptr;
  TLabel* AutoSnap = nullptr;
  TButton* Setbutton = nullptr;
  TButton* Suppress = nullptr;
  TButton* Restore = nullptr;
  TButton* Save = nullptr;
  // "&Midi"
  TListbox2* OutDevice = nullptr;
  TListbox2* DevListOut = nullptr;
  TListbox2* InDevice = nullptr;
  TListbox2* DevListIn = nullptr;
  TSpeedButton* Test = nullptr;
  TSpeedButton* ShowLog = nullptr;
  // "Se&quence"
  TRadioButton* SendNote = nullptr;
  TRadioButton* SendRec = nullptr;
  TGroupBox* SeqGroup = nullptr;
  TLabel* lChannel = nullptr;
  TCombobox2* Channel = nullptr;
  TSpeedButton* SendRecord = nullptr;
  TSpeedButton* Play = nullptr;
  TSpeedButton* NotesOff = nullptr;
  // "Hel&p ..."
  TGroupBox* LanguageGroup = nullptr;
  TRadioButton* English = nullptr;
  TRadioButton* Francais = nullptr;
  TCheckBox* showtip = nullptr;
  TCheckBox* showedt = nullptr;
  TCheckBox* showbnk = nullptr;
  TButton* MainHelp = nullptr;

  TButton* Help = nullptr;
  TButton* Exit = nullptr;
  TOpenDialog* OpenDialog1 = nullptr;
  TSaveDialog* SaveDialog1 = nullptr;

  bool NoBankOpen = true;

 private:
  void BuildControls();
  void BuildUserMemoryPage(TWinControl& page);
  void BuildSnapshotsPage(TWinControl& page);
  void BuildMidiPage(TWinControl& page);
  void BuildSequencePage(TWinControl& page);
  void BuildHelpPage(TWinControl& page);
  void BuildDialogs();
  void MoveInputTo(int index);
  bool Recording() const;
  std::uint8_t SequenceChannel() const;

  std::vector<MIDIOUTCAPS> outCaps_;  // one per OutDevice item
  std::vector<MIDIINCAPS> inCaps_;    // one per InDevice item
};

// The program's Global parameters window once it is made; nullptr before and after.
extern TFInfos* FInfos;
