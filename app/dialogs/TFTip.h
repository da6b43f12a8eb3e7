// The tip of the day: shown modally at start-up while tips are enabled; each showing and each
// "Show next tip" takes the next tip of the help language from Tips.ini.
#pragma once

#include "platform/classlib/forms/TForm.h"

class HelpLanguage;
class TButton;
class TCheckBox;
class TGroupBox;
class TImage;
class TLabel;
class TMemo;
class TPanel;

class TFTip : public TForm {
 public:
  explicit TFTip(TComponent* owner);
  std::string ClassName() const override { return "TFTip"; }

  void OkClick(TObject* sender);
  void NextClick(TObject* sender);
  void ShowClick(TObject* sender);
  void FormActivate(TObject* sender);

  TGroupBox* GroupBox1 = nullptr;
  TPanel* Panel1 = nullptr;
  TImage* Image1 = nullptr;
  TLabel* Label1 = nullptr;
  TMemo* Tip = nullptr;
  TButton* Ok = nullptr;
  TButton* Next = nullptr;
  TCheckBox* Show = nullptr;

  // Where the language comes from; English when none is set.
  HelpLanguage* Language = nullptr;

 private:
  void BuildControls();
  bool English() const;
};
