// "Sounds Copy / Swap": one sound copied or swapped between two open banks (or within one), as a
// drop would do it. Made when first opened; each slot of a chosen bank is an item, so an item's
// index is the panel Tag of its sound.
#pragma once

#include <vector>

#include "core/banks/bank_window_table.h"
#include "platform/classlib/forms/TForm.h"

class TButton;
class TComboBox;
class TFBank;
class TGroupBox;
class TLabel;
struct SoundNode;

class TFCopyTo : public TForm {
 public:
  explicit TFCopyTo(TComponent* owner);
  std::string ClassName() const override { return "TFCopyTo"; }

  // Opens the dialog modally with Bank as the source bank and sound SourceIndex (-1: none).
  static void ShowFor(TFBank& bank, int sourceIndex);
  // The dialog once it was made, else nullptr.
  static TFCopyTo* Made();

  void FormActivate(TObject* sender);
  void BfromChange(TObject* sender);
  void BtoChange(TObject* sender);
  void SfromChange(TObject* sender);
  // Both "&Copy" and "&Swap": Sender says which.
  void SwapClick(TObject* sender);
  void HelpClick(TObject* sender);
  void ExitClick(TObject* sender);

  TGroupBox* GroupBox1 = nullptr;
  TLabel* Label1 = nullptr;
  TComboBox* Bfrom = nullptr;
  TLabel* Label2 = nullptr;
  TComboBox* Sfrom = nullptr;
  TGroupBox* GroupBox2 = nullptr;
  TLabel* Label3 = nullptr;
  TComboBox* Bto = nullptr;
  TLabel* Label4 = nullptr;
  TComboBox* Sto = nullptr;
  TButton* Swap = nullptr;
  TButton* Copy = nullptr;
  TButton* Help = nullptr;
  TButton* Exit = nullptr;

 private:
  void BuildControls();
  void Prepare(TFBank& bank, int sourceIndex);
  // The chosen bank of a bank list, when it is still open.
  TFBank* ChosenBank(const TComboBox& banks) const;
  SoundNode* ChosenSound(const TComboBox& banks, const TComboBox& sounds) const;
  void FillSounds(const TComboBox& banks, TComboBox& sounds);
  void UpdateButtons();

  std::vector<OpenBank> banks_;  // the items of Bfrom and Bto
};
