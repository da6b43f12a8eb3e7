// Multi Copy's question for an import format, answered by the format chooser window.
#pragma once

#include "app/multicopy/format_chooser.h"

class TFFormat;

class FormatWindowChooser : public FormatChooser {
 public:
  explicit FormatWindowChooser(TFFormat& form) : form_(form) {}
  // Shows the file's name in "Format" modally; the format confirmed there, nullptr for "&Do not
  // keep this file" or a confirmation without a chosen item.
  const ImportFormat* ChooseFormat(const std::string& fileName) override;

 private:
  TFFormat& form_;
};
