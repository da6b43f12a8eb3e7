// The one message and question window. ShowConfirm's rules live in core/common; this window only
// shows a request modally and gives back the modal result it closed with.
#pragma once

#include <memory>

#include "core/common/confirm.h"
#include "platform/classlib/controls/guarded.h"
#include "platform/classlib/forms/TForm.h"

class TButton;
class TGroupBox;
class TLabel;

class TFConf : public TForm {
 public:
  explicit TFConf(TComponent* owner);
  std::string ClassName() const override { return "TFConf"; }

  // Caption, text and buttons of the request, then modal; 1 = "&Confirm", 2 = the cancel button.
  int ShowRequest(const ConfirmRequest& request);

  TGroupBox* GroupBox1 = nullptr;
  TLabel* ThisWarning = nullptr;
  TButton* ConfirmBtn = nullptr;
  TButton* Return = nullptr;

 private:
  void BuildControls();
  // The message wraps inside the label's width; the label, its box, the buttons and the window
  // grow by the lines beyond the first, so no message is cut off.
  void FitMessage(const std::string& message);
};

// ShowConfirm's dialog shown in a TFConf; once the window is gone it answers with the cancel
// button, as Escape would.
class FConfDialog : public ConfirmDialog {
 public:
  explicit FConfDialog(TFConf* form) : form_(form) {}
  int ShowModal(const ConfirmRequest& request) override;

 private:
  TGuarded<TFConf> form_;
};

extern TFConf* FConf;
