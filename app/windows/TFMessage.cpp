#include "app/windows/TFMessage.h"

#include "platform/classlib/base/application.h"
#include "platform/classlib/controls/TGauge.h"
#include "platform/classlib/controls/TPanel.h"
#include "platform/classlib/graphics/colors.h"

TFMessage* FMessageForm = nullptr;

TFMessage::TFMessage(TComponent* owner) : TForm(owner) {
  SetName("FMessage");
  SetFormStyle(fsStayOnTop);
  SetBorderStyle(bsDialog);
  SetBorderIcons(0);
  SetPosition(poScreenCenter);
  SetClientWidth(496);
  SetClientHeight(61);
  BuildControls();
  OnCreate = TNotifyEvent(this, &TFMessage::FormCreate, "FormCreate");
}

void TFMessage::BuildControls() {
  Panel1 = CreateComponent<TPanel>(*this);
  Panel1->SetName("Panel1");
  Panel1->SetParent(this);
  Panel1->SetBounds(0, 0, 496, 25);
  Panel1->SetAlign(alTop);
  Panel1->SetBevelOuter(bvNone);
  Panel1->SetCaption("Initializing ...");

  gauge = CreateComponent<TGauge>(*this);
  gauge->SetName("gauge");
  gauge->SetParent(this);
  gauge->SetBounds(8, 28, 481, 29);
  gauge->SetForeColor(clPurple);
  gauge->SetProgress(0);
  gauge->SetVisible(false);
}

void TFMessage::FormCreate(TObject*) {
  SetCaption(Application->Title);
}

void FMessageProgress::PaintWindow() {
  TFMessage* form = form_.Get();
  if (!form) return;
  form->Panel1->SetCaption(Text());
  form->gauge->SetMinValue(Min());
  form->gauge->SetMaxValue(Max());
  form->gauge->SetProgress(Position());
  form->gauge->SetVisible(GaugeVisible());
  form->Show();
  form->Repaint();
}

void FMessageProgress::PaintGauge() {
  TFMessage* form = form_.Get();
  if (!form) return;
  form->gauge->SetProgress(Position());
  form->gauge->Repaint();
}

void FMessageProgress::HideWindow() {
  if (TFMessage* form = form_.Get()) form->Hide();
}
