#include <cstdio>

#include "platform/classlib/base/application.h"

namespace {

std::unique_ptr<ErrorBox>& InstalledBox() {
  static std::unique_ptr<ErrorBox> box = std::make_unique<ConsoleErrorBox>();
  return box;
}

}  // namespace

void ConsoleErrorBox::Show(const std::string& text, const std::string& caption) {
  std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
}

std::unique_ptr<ErrorBox> SetErrorBox(std::unique_ptr<ErrorBox> box) {
  if (!box) box = std::make_unique<ConsoleErrorBox>();
  InstalledBox().swap(box);
  return box;
}

ErrorBox& CurrentErrorBox() {
  return *InstalledBox();
}

void ShowErrorBox(const std::string& text, const std::string& caption) {
  CurrentErrorBox().Show(text, caption);
}
