// The receive window "MIDI IN receive": a bank dump requested from the instrument and received
// over MIDI input, in any dump mode, then put into a new bank window or into the calling one. The
// reception itself (state, counts, storing) is the plain Reception; this window drives it from the
// input port, sends the preamble and the request, and shows the counts.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/receive/reception.h"
#include "platform/classlib/forms/TForm.h"

class BankWindow;
class TButton;
class TGroupBox;
class THexaEdit;
class TLabel;
class TMemo;
class TMidiInput;
class TMidiOutput;
class TSET;
class TSpeedButton;

class TFRec : public TForm {
 public:
  explicit TFRec(TComponent* owner);
  ~TFRec() override;
  std::string ClassName() const override { return "TFRec"; }

  // Prepares a reception of BankType's dump for CallingBank (both set by the caller first).
  void StartReceive();
  // The input port's SysEx handler: one complete message starting with F0.
  void SysEx(const std::uint8_t* FromBuffer, std::int32_t Size);

  void FormCreate(TObject* sender);
  void FormClose(TObject* sender, TCloseAction& action);
  void ModeChange(TObject* sender);
  void RQ1Change(TObject* sender);
  void ModeExit(TObject* sender);
  void RQ1Exit(TObject* sender);
  void SendModeClick(TObject* sender);
  void SendRQ1Click(TObject* sender);
  void ResetClick(TObject* sender);
  void ShowLogClick(TObject* sender);
  void ExitClick(TObject* sender);
  void CreateClick(TObject* sender);
  void UpdateClick(TObject* sender);

  // The reception under way; nullptr while the window is closed.
  const Reception* Receiving() const { return reception_.get(); }

  TGroupBox* Out = nullptr;
  TLabel* Label7 = nullptr;
  THexaEdit* Mode = nullptr;
  TButton* SendMode = nullptr;
  TLabel* Label4 = nullptr;
  THexaEdit* RQ1 = nullptr;
  TButton* SendRQ1 = nullptr;
  TGroupBox* Input = nullptr;
  TLabel* Label1 = nullptr;
  TLabel* Rec = nullptr;
  TLabel* Label2 = nullptr;
  TLabel* Ok = nullptr;
  TLabel* Label5 = nullptr;
  TLabel* Wok = nullptr;
  TLabel* Label3 = nullptr;
  TLabel* Sounds = nullptr;
  TLabel* Label6 = nullptr;
  TLabel* Wsounds = nullptr;
  TSpeedButton* ShowLog = nullptr;
  TButton* Reset = nullptr;
  TLabel* Label8 = nullptr;
  TMemo* Comments = nullptr;
  TButton* Exit = nullptr;
  TButton* Create = nullptr;
  TButton* Update = nullptr;

  BankWindow* CallingBank = nullptr;
  const TSET* BankType = nullptr;

 private:
  void BuildControls();
  void StopInput();
  void ShowCounts();
  TMidiOutput* OutputPort() const;
  TMidiInput* InputPort() const;
  void PointOutputAtDevice(TMidiOutput& port) const;

  std::unique_ptr<Reception> reception_;
  bool showingError_ = false;  // an error box of the handler is up
};

extern TFRec* FRec;
