#include "app/multicopy/format_chooser.h"

namespace {

std::unique_ptr<FormatChooser>& Installed() {
  static std::unique_ptr<FormatChooser> chooser = std::make_unique<NoFormatChooser>();
  return chooser;
}

}  // namespace

std::unique_ptr<FormatChooser> SetFormatChooser(std::unique_ptr<FormatChooser> chooser) {
  if (!chooser) chooser = std::make_unique<NoFormatChooser>();
  Installed().swap(chooser);
  return chooser;
}

FormatChooser& CurrentFormatChooser() {
  return *Installed();
}
