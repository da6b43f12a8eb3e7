// "Directory selection": a folder chooser with a "&Create" for a new sub-folder. Nothing shows
// the window.
#pragma once

#include "platform/classlib/forms/TForm.h"

class TButton;
class TComboBox;
class TDirectoryListBox;
class TEdit;
class TLabel;

class TFDir : public TForm {
 public:
  explicit TFDir(TComponent* owner);
  std::string ClassName() const override { return "TFDir"; }

  void FormShow(TObject* sender);
  void DirectoryListBoxChange(TObject* sender);
  void DriveComboBoxChange(TObject* sender);
  void NewSubChange(TObject* sender);
  void NewClick(TObject* sender);

  TLabel* Files = nullptr;
  TDirectoryListBox* DirectoryListBox = nullptr;
  TComboBox* DriveComboBox = nullptr;
  TEdit* NewSub = nullptr;
  TButton* New = nullptr;
  TButton* Ok = nullptr;
  TButton* Exit = nullptr;

 private:
  void BuildControls();
};
