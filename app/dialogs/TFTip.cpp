#include "app/dialogs/TFTip.h"

#include "app/dialogs/help_language.h"
#include "app/dialogs/tip_of_the_day.h"
#include "core/settings/TGLOBAL.h"
#include "platform/classlib/controls/TButton.h"
#include "platform/classlib/controls/TCheckBox.h"
#include "platform/classlib/controls/TGroupBox.h"
#include "platform/classlib/controls/TImage.h"
#include "platform/classlib/controls/TLabel.h"
#include "platform/classlib/controls/TMemo.h"
#include "platform/classlib/controls/TPanel.h"
#include "platform/classlib/controls/make_control.h"
#include "platform/classlib/graphics/colors.h"
#include "platform/classlib/graphics/resources.h"

TFTip::TFTip(TComponent* owner) : TForm(owner) {
  SetName("FTip");
  SetBorderStyle(bsDialog);
  SetBorderIcons(0);
  SetPosition(poScreenCenter);
  SetClientWidth(430);
  SetClientHeight(207);
  SetCaption("Patchwright - Tip Of The Day");
  BuildControls();
  OnActivate = TNotifyEvent(this, &TFTip::FormActivate, "FormActivate");
}

void TFTip::BuildControls() {
  GroupBox1 = MakeControl<TGroupBox>(*this, *this, "GroupBox1", {8, 8, 313, 193});
  Panel1 = MakeControl<TPanel>(*this, *GroupBox1, "Panel1", {8, 16, 297, 169});
  Panel1->SetColor(clWhite);

  Image1 = MakeControl<TImage>(*this, *Panel1, "Image1", {10, 8, 39, 53});
  Image1->SetAutoSize(true);
  Image1->Picture().Bitmap().Assign(*LoadBitmapResource("Tip"));

  Label1 = MakeControl<TLabel>(*this, *Panel1, "Label1", {64, 24, 0, 0});
  Label1->SetParentColor(true);
  Label1->Font().SetHeight(-13);
  Label1->Font().SetStyle({fsBold});
  Label1->SetCaption("Did you know ...");

  Tip = MakeControl<TMemo>(*this, *Panel1, "Tip", {5, 55, 285, 113});
  Tip->SetReadOnly(true);
  Tip->SetBorderStyle(bsNone);
  Tip->SetAlignment(taCenter);
  Tip->SetColor(clWhite);
  Tip->Font().SetHeight(-13);
  Tip->SetTabStop(false);

  Ok = MakeControl<TButton>(*this, *this, "Ok", {328, 14, 97, 25});
  Ok->SetCaption("Ok");
  Ok->SetDefault(true);
  Ok->SetCancel(true);
  Ok->OnClick = TNotifyEvent(this, &TFTip::OkClick, "OkClick");

  Next = MakeControl<TButton>(*this, *this, "Next", {328, 46, 97, 25});
  Next->SetCaption("Show next tip");
  Next->OnClick = TNotifyEvent(this, &TFTip::NextClick, "NextClick");

  Show = MakeControl<TCheckBox>(*this, *this, "Show", {328, 184, 81, 17});
  Show->SetCaption("Show Tips");
  Show->OnClick = TNotifyEvent(this, &TFTip::ShowClick, "ShowClick");
}

bool TFTip::English() const {
  return Language == nullptr || Language->IsEnglish();
}

void TFTip::OkClick(TObject*) {
  Close();
}

void TFTip::NextClick(TObject*) {
  Tip->SetText(ReadNextTip(English()));
}

void TFTip::ShowClick(TObject*) {
  if (GlobalSettings) GlobalSettings->ShowTips = Show->Checked() ? 1 : 0;
}

void TFTip::FormActivate(TObject*) {
  // Checking the box raises its click, which stores the same value back.
  Show->SetChecked(GlobalSettings && GlobalSettings->ShowTips != 0);
  Ok->SetFocus();
  Tip->SetText(ReadNextTip(English()));
}
