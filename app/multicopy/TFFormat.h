// "Format": asks which import format reads a foreign file that Multi Copy adds as a source. The
// list offers every bank type's import formats and keeps its choice from one use to the next.
#pragma once

#include <vector>

#include "platform/classlib/forms/TForm.h"

class TButton;
class TCombobox2;
class TLabel;
struct ImportFormat;

class TFFormat : public TForm {
 public:
  explicit TFFormat(TComponent* owner);
  std::string ClassName() const override { return "TFFormat"; }

  void FormActivate(TObject* sender);
  void ConfirmClick(TObject* sender);

  TLabel* Label1 = nullptr;
  TLabel* FileName = nullptr;
  TCombobox2* FList = nullptr;
  TButton* Confirm = nullptr;
  TButton* Cancel = nullptr;

  // The format of the item confirmed last; nullptr before and when none was selected.
  const ImportFormat* ChosenFormat = nullptr;

 private:
  void BuildControls();
  std::vector<const ImportFormat*> formats_;  // FList's items' formats, by index
};
