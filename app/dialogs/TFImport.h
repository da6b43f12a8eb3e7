// "Import": the user picks one of a bank type's import formats and a file; the bank window then
// imports that file. Choosing a file while a format is selected closes the dialog with "&Import"
// at once. The chosen file and format stay from one use to the next.
#pragma once

#include <string>

#include "platform/classlib/forms/TForm.h"

class TButton;
class TCombobox2;
class TGroupBox;
class TLabel;
class TOpenDialog;
class TSET;
struct ImportFormat;

class TFImport : public TForm {
 public:
  static constexpr int kRunResult = 1;

  explicit TFImport(TComponent* owner);
  ~TFImport() override;
  std::string ClassName() const override { return "TFImport"; }

  // Offers BankType's import formats; the format chosen last stays chosen for the same type.
  void OfferFormats(TSET& bankType);
  // The format chosen, by its place in the list (two names may differ only in case); nullptr
  // when none is.
  ImportFormat* ChosenFormat() const;
  // The file to import: ImportFile's caption.
  std::string ChosenFile() const;

  void FormActivate(TObject* sender);
  void formatChange(TObject* sender);
  void chooseimportClick(TObject* sender);
  void ExitClick(TObject* sender);

  TGroupBox* GroupBox2 = nullptr;
  TCombobox2* format = nullptr;
  TGroupBox* GroupBox1 = nullptr;
  TButton* Chooseimport = nullptr;
  TLabel* ImportFile = nullptr;
  TButton* Run = nullptr;
  TButton* Exit = nullptr;
  TOpenDialog* OpenDialog1 = nullptr;

  TSET* BankType = nullptr;

 private:
  void BuildControls();
  void EnableRun();
};

// The program's import dialog once it is made; nullptr before and after.
extern TFImport* FImport;
