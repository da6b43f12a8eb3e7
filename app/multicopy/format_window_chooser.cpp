#include "app/multicopy/format_window_chooser.h"

#include "app/multicopy/TFFormat.h"
#include "platform/classlib/controls/TLabel.h"

const ImportFormat* FormatWindowChooser::ChooseFormat(const std::string& fileName) {
  form_.FileName->SetCaption(fileName);
  // A format confirmed for an earlier file is not this file's answer.
  form_.ChosenFormat = nullptr;
  return form_.ShowModal() == mrOk ? form_.ChosenFormat : nullptr;
}
