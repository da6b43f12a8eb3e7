// The progress window: a line of text and a gauge shown while a long operation runs. The state
// rules live in core/common's ProgressWindow; this window only paints what it is told.
#pragma once

#include "core/common/progress.h"
#include "platform/classlib/controls/guarded.h"
#include "platform/classlib/forms/TForm.h"

class TGauge;
class TPanel;

class TFMessage : public TForm {
 public:
  explicit TFMessage(TComponent* owner);
  std::string ClassName() const override { return "TFMessage"; }

  void FormCreate(TObject* sender);

  TPanel* Panel1 = nullptr;  // the operation's text
  TGauge* gauge = nullptr;

 private:
  void BuildControls();
};

// The program's progress window, painted into a TFMessage; once the window is gone it keeps
// the state and paints nothing.
class FMessageProgress : public ProgressWindow {
 public:
  explicit FMessageProgress(TFMessage* form) : form_(form) {}

 protected:
  void PaintWindow() override;
  void PaintGauge() override;
  void HideWindow() override;

 private:
  TGuarded<TFMessage> form_;
};

// The form itself (FMessage() in core/common is the progress window that paints into it).
extern TFMessage* FMessageForm;
