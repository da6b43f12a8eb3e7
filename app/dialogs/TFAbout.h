// The About window: the logo and credit, the program's two addresses as hyperlinks, the memory
// and resource figures, and the two help buttons. Closing it shows the main window again.
#pragma once

#include "platform/classlib/controls/make_control.h"
#include "platform/classlib/forms/TForm.h"

class HelpLanguage;
class TButton;
class TImage;
class TLabel;
class TPanel;
class TUrlLabel;

class TFAbout : public TForm {
 public:
  explicit TFAbout(TComponent* owner);
  std::string ClassName() const override { return "TFAbout"; }

  void FormCreate(TObject* sender);
  void FormActivate(TObject* sender);
  void FormClose(TObject* sender, TCloseAction& action);
  void HelpClick(TObject* sender);
  void FHelpClick(TObject* sender);
  void ExitClick(TObject* sender);

  TPanel* Panel2 = nullptr;
  TImage* Image1 = nullptr;
  TLabel* Label1 = nullptr;
  TLabel* Credit = nullptr;
  TPanel* GOnLine = nullptr;
  TLabel* lOnLine = nullptr;
  TUrlLabel* HomePage = nullptr;  // made by FormCreate
  TUrlLabel* MailTo = nullptr;
  TPanel* Panel3 = nullptr;
  TLabel* AvailMem = nullptr;
  TLabel* MaxAvailMem = nullptr;
  TLabel* PGDI = nullptr;
  TLabel* PUser = nullptr;
  TButton* Help = nullptr;
  TButton* FHelp = nullptr;
  TButton* Exit = nullptr;

  // The help buttons switch the language here; nothing is switched when none is set.
  HelpLanguage* Language = nullptr;

 private:
  void BuildControls();
  TLabel* AddLabel(TPanel& panel, const std::string& caption, int left, int top, bool bold = false);
  TLabel* AddFigure(TPanel& panel, const std::string& name, TBounds bounds, const std::string& unit);
  TUrlLabel* AddLink(const std::string& name, const std::string& address, int top);
  void OpenHelp(bool english);
};
