// "New name": the small dialog in which a bank window renames a sound. The caller sets the edit's
// text and maximum length, shows the window modally and takes the text when it closed with "&Ok".
#pragma once

#include <optional>
#include <string>

#include "platform/classlib/forms/TForm.h"

class TButton;
class TEdit;

class TFDataname : public TForm {
 public:
  static constexpr int kOkResult = 1;
  static constexpr int kCancelResult = 2;

  explicit TFDataname(TComponent* owner);
  ~TFDataname() override;
  std::string ClassName() const override { return "TFDataname"; }

  // The whole exchange: Name shows Current and takes at most MaxLength bytes; the text typed when
  // the user pressed "&Ok", nullopt for "&Cancel" or any other way out.
  std::optional<std::string> AskName(const std::string& current, int maxLength);

  void FormActivate(TObject* sender);

  // The design's name for the edit; the form's own name is TComponent::Name().
  TEdit* Name = nullptr;
  TButton* Ok = nullptr;
  TButton* Cancel = nullptr;

 private:
  void BuildControls();
};

// The program's "New name" window once it is made; nullptr before and after.
extern TFDataname* FDataname;
