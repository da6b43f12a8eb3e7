// "To do first": a short note on creating a bank type. Created hidden with the other windows;
// nothing shows it, and its button closes it.
#pragma once

#include "platform/classlib/forms/TForm.h"

class TButton;
class TLabel;

class TFFirst : public TForm {
 public:
  explicit TFFirst(TComponent* owner);
  std::string ClassName() const override { return "TFFirst"; }

  void OkClick(TObject* sender);

  TLabel* Label1 = nullptr;
  TLabel* Label2 = nullptr;
  TButton* Ok = nullptr;
};
