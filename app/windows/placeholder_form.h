// A window whose contents come later: it has its class name, form name, caption and client size,
// and is created hidden like every window the program makes at start-up.
#pragma once

#include <string>

#include "platform/classlib/forms/TForm.h"

struct PlaceholderLook {
  const char* ClassName;
  const char* FormName;
  const char* Caption;
  int ClientWidth;
  int ClientHeight;
};

class PlaceholderForm : public TForm {
 public:
  PlaceholderForm(TComponent* owner, const PlaceholderLook& look);
  std::string ClassName() const override { return className_; }

 private:
  std::string className_;
};
