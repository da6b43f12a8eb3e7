// The main window. Until its tool bar is built it is a small window with the program's title and
// an Exit button; closing it by any means ends the message loop.
#pragma once

#include "platform/classlib/forms/TForm.h"

class TButton;

class TFMenu : public TForm {
 public:
  explicit TFMenu(TComponent* owner);
  std::string ClassName() const override { return "TFMenu"; }

  void FormCreate(TObject* sender);
  // Saves the automatic snapshot when due, closes the bank windows and then this window; a bank
  // window that keeps its unsaved changes stops the exit.
  void ExitClick(TObject* sender);

  TButton* Exit = nullptr;
};
