#include <QApplication>
#include <QMessageBox>
#include <cstdio>

#include "platform/classlib/base/application.h"
#include "platform/classlib/base/text.h"

namespace {

void DefaultErrorBox(const std::string& text, const std::string& caption) {
  if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
    QMessageBox::critical(nullptr, ToQString(caption), ToQString(text));
    return;
  }
  std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
}

ErrorBoxService& Service() {
  static ErrorBoxService service;
  return service;
}

}  // namespace

void SetErrorBoxService(ErrorBoxService service) {
  Service() = std::move(service);
}

void ShowErrorBox(const std::string& text, const std::string& caption) {
  if (Service())
    Service()(text, caption);
  else
    DefaultErrorBox(text, caption);
}
