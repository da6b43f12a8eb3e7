#include "app/dialogs/TFAbout.h"

#include "app/dialogs/TUrlLabel.h"
#include "app/dialogs/about_figures.h"
#include "app/dialogs/help_language.h"
#include "platform/classlib/base/application.h"
#include "platform/classlib/controls/TButton.h"
#include "platform/classlib/controls/TImage.h"
#include "platform/classlib/controls/TLabel.h"
#include "platform/classlib/controls/TPanel.h"
#include "platform/classlib/dialogs/services.h"
#include "platform/classlib/forms/application_forms.h"
#include "platform/classlib/graphics/colors.h"
#include "platform/classlib/graphics/resources.h"
#include "platform/os/files.h"
#include "platform/os/system.h"

TFAbout::TFAbout(TComponent* owner) : TForm(owner) {
  SetName("FAbout");
  SetBorderStyle(bsDialog);
  SetBorderIcons(0);
  SetPosition(poScreenCenter);
  SetHelpContext(1);
  SetClientWidth(525);
  SetClientHeight(421);
  SetCaption("About Patchwright");
  BuildControls();
  OnActivate = TNotifyEvent(this, &TFAbout::FormActivate, "FormActivate");
  OnClose = TCloseEvent(this, &TFAbout::FormClose, "FormClose");
  FormCreate(this);
}

TLabel* TFAbout::AddLabel(TPanel& panel, const std::string& caption, int left, int top, bool bold) {
  auto* label = MakeControl<TLabel>(*this, panel, "", {left, top, 0, 0});
  label->SetParentColor(true);
  label->Font().SetColor(clWhite);
  if (bold) label->Font().SetStyle({fsBold});
  label->SetCaption(caption);
  return label;
}

TLabel* TFAbout::AddFigure(TPanel& panel, const std::string& name, TBounds bounds, const std::string& unit) {
  auto* figure = MakeControl<TLabel>(*this, panel, name, bounds);
  figure->SetAutoSize(false);
  figure->SetParentColor(true);
  figure->SetAlignment(taRightJustify);
  figure->Font().SetColor(clWhite);
  figure->SetCaption("?");
  AddLabel(panel, unit, bounds.Left + bounds.Width + 4, bounds.Top);
  return figure;
}

void TFAbout::BuildControls() {
  Panel2 = MakeControl<TPanel>(*this, *this, "Panel2", {8, 8, 281, 185});
  Panel2->SetColor(clBlack);
  Image1 = MakeControl<TImage>(*this, *Panel2, "Image1", {30, 22, 220, 109});
  Image1->SetCenter(true);
  Image1->SetStretch(true);
  Image1->Picture().Bitmap().Assign(*LoadBitmapResource("Logo"));
  Label1 = AddLabel(*Panel2, "The universal MIDI device manager by", 25, 140);
  Label1->SetName("Label1");
  Label1->Font().SetHeight(-13);
  Credit = AddLabel(*Panel2, kMakersCredit, 19, 156);

  GOnLine = MakeControl<TPanel>(*this, *this, "GOnLine", {304, 8, 217, 73});
  GOnLine->SetColor(clBlack);
  lOnLine = AddLabel(*GOnLine, "Patchwright on line", 8, 8, true);
  lOnLine->SetName("lOnLine");

  Panel3 = MakeControl<TPanel>(*this, *this, "Panel3", {304, 96, 217, 97});
  Panel3->SetColor(clBlack);
  AddLabel(*Panel3, "Memory", 8, 8, true);
  AddLabel(*Panel3, "Heap", 39, 24);
  AvailMem = AddFigure(*Panel3, "AvailMem", {111, 24, 54, 16}, "K");
  AddLabel(*Panel3, "Cont.", 39, 40);
  MaxAvailMem = AddFigure(*Panel3, "MaxAvailMem", {111, 40, 54, 16}, "K");
  AddLabel(*Panel3, "G D I", 39, 56);
  PGDI = AddFigure(*Panel3, "PGDI", {127, 56, 38, 16}, "%");
  AddLabel(*Panel3, "User", 39, 72);
  PUser = AddFigure(*Panel3, "PUser", {127, 72, 38, 16}, "%");

  MakeControl<TPanel>(*this, *this, "", {296, 8, 4, 185});
  MakeControl<TPanel>(*this, *this, "", {304, 88, 217, 4});

  Help = MakeControl<TButton>(*this, *this, "Help", {119, 392, 138, 25});
  Help->SetCaption("Main english &Help");
  Help->OnClick = TNotifyEvent(this, &TFAbout::HelpClick, "HelpClick");
  FHelp = MakeControl<TButton>(*this, *this, "FHelp", {263, 392, 130, 25});
  FHelp->SetCaption(
      "Aide en fran\xE7"
      "ais");
  FHelp->OnClick = TNotifyEvent(this, &TFAbout::FHelpClick, "FHelpClick");
  Exit = MakeControl<TButton>(*this, *this, "Exit", {400, 392, 121, 25});
  Exit->SetCaption("To main menu");
  Exit->SetDefault(true);
  Exit->SetCancel(true);
  Exit->OnClick = TNotifyEvent(this, &TFAbout::ExitClick, "ExitClick");
}

TUrlLabel* TFAbout::AddLink(const std::string& name, const std::string& address, int top) {
  auto* link = MakeControl<TUrlLabel>(*this, *GOnLine, name, {8, top, 0, 0});
  link->SetParentColor(true);
  link->SetCaption(address);
  link->SetURL(address);
  return link;
}

void TFAbout::FormCreate(TObject*) {
  HomePage = AddLink("HomePage", kHomePageAddress, 24);
  MailTo = AddLink("MailTo", kMakersMailAddress, 48);
  const bool online = ShowsOnlineLinks(WindowsVersion());
  lOnLine->SetVisible(online);
  HomePage->SetVisible(online);
  MailTo->SetVisible(online);
}

void TFAbout::FormActivate(TObject*) {
  const AboutFigures figures = CurrentAboutFigures();
  AvailMem->SetCaption(figures.AvailMem);
  MaxAvailMem->SetCaption(figures.MaxAvailMem);
  PGDI->SetCaption(figures.PGDI);
  PUser->SetCaption(figures.PUser);
}

void TFAbout::OpenHelp(bool english) {
  // The help files live in the program's folder, as start-up finds them.
  Application->HelpFile = ProgramDir() + (english ? "/ENGLISH.HLP" : "/FRENCH.HLP");
  if (Language) Language->SetEnglish(english);
  HelpService().Jump("mSomm");
}

void TFAbout::HelpClick(TObject*) {
  OpenHelp(true);
}

void TFAbout::FHelpClick(TObject*) {
  OpenHelp(false);
}

void TFAbout::ExitClick(TObject*) {
  Close();
}

void TFAbout::FormClose(TObject*, TCloseAction&) {
  Hide();
  if (TForm* main = MainForm()) main->Show();
}
