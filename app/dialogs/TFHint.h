// The controls-help window: a small window, shown without modality, with usage hints for a bank
// window's sound grid. It keeps the two switches the settings file stores.
#pragma once

#include <cstdint>

#include "platform/classlib/forms/TForm.h"

class TLabel;

class TFHint : public TForm {
 public:
  explicit TFHint(TComponent* owner);
  ~TFHint() override;
  std::string ClassName() const override { return "TFHint"; }

  void FormCreate(TObject* sender);
  // Kind 2 (the sound grid), unless HideBankHelp is set: the grid's hint, and the window shows.
  // Anything else shows nothing.
  void ShowUsageHint(std::uint8_t kind);

  TLabel* Hint = nullptr;
  std::uint8_t HideBankHelp = 0;     // no controls help on bank windows
  std::uint8_t HideEditionHelp = 0;  // no controls help on edition windows (kept and stored only)

 private:
  void FitToHint();
};

// The program's hint window once it is made; nullptr before and after.
extern TFHint* FHint;
