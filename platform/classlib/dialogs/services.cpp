#include "platform/classlib/dialogs/services.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QMessageBox>
#include <QUrl>

#include "platform/classlib/base/application.h"
#include "platform/classlib/base/qt_text.h"
#include "platform/os/files.h"
#include "platform/os/system.h"

namespace {

std::shared_ptr<TClipboard>& clipboard() {
  static std::shared_ptr<TClipboard> instance = std::make_shared<TClipboard>();
  return instance;
}

std::shared_ptr<THelpService>& helpService() {
  static std::shared_ptr<THelpService> instance = std::make_shared<THelpService>();
  return instance;
}

UrlOpener& urlOpener() {
  static UrlOpener opener;
  return opener;
}

class DesktopErrorBox : public ErrorBox {
 public:
  void Show(const std::string& text, const std::string& caption) override {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return console_.Show(text, caption);
    QMessageBox::critical(nullptr, ToQString(caption), ToQString(text));
  }

 private:
  ConsoleErrorBox console_;
};

QUrl UrlOf(const std::string& target) {
  QString text = ToQString(target);
  QUrl url(text);
  if (url.scheme().size() > 1) return url;  // a drive letter is no scheme
  return QUrl::fromLocalFile(text);
}

}  // namespace

std::string TClipboard::AsText() const {
  QClipboard* board = QGuiApplication::clipboard();
  return board ? FromQString(board->text()) : std::string();
}

void TClipboard::SetAsText(const std::string& text) {
  if (QClipboard* board = QGuiApplication::clipboard()) board->setText(ToQString(text));
}

TClipboard& Clipboard() {
  return *clipboard();
}

void SetClipboard(std::shared_ptr<TClipboard> instance) {
  clipboard() = instance ? std::move(instance) : std::make_shared<TClipboard>();
}

bool THelpService::Show(const HelpRequest& request) {
  if (request.kind == HelpRequest::Quit) return true;
  if (request.file.empty() || !FileExists(request.file)) {
    ShowErrorBox("Cannot find the help file " + request.file, Application->Title);
    return false;
  }
  QUrl url = QUrl::fromLocalFile(ToQString(request.file));
  if (request.kind == HelpRequest::Topic) url.setFragment(ToQString(request.topic));
  if (request.kind == HelpRequest::Context) url.setFragment(QString::number(request.context));
  return QDesktopServices::openUrl(url);
}

bool THelpService::Context(int context) {
  return Show({HelpRequest::Context, Application->HelpFile, context, {}});
}

bool THelpService::Jump(const std::string& topic) {
  return Show({HelpRequest::Topic, Application->HelpFile, 0, topic});
}

bool THelpService::Contents() {
  return Show({HelpRequest::Contents, Application->HelpFile, 0, {}});
}

THelpService& HelpService() {
  return *helpService();
}

void SetHelpService(std::shared_ptr<THelpService> service) {
  helpService() = service ? std::move(service) : std::make_shared<THelpService>();
}

bool OpenUrl(const std::string& url) {
  if (urlOpener()) return urlOpener()(url);
  return QDesktopServices::openUrl(UrlOf(url));
}

void SetUrlOpener(UrlOpener opener) {
  urlOpener() = std::move(opener);
}

int ShellExecute(const std::string& operation, const std::string& file) {
  if (!SameText(operation, "open") || file.empty()) return 2;  // ERROR_FILE_NOT_FOUND
  return OpenUrl(file) ? 33 : 2;
}

void InstallDesktopBeep() {
  BeepService current = SetBeepService(nullptr);
  if (!current) {
    // Every type sounds the one beep the desktop has; without a QApplication it stays silent.
    current = [](std::uint32_t) {
      if (qobject_cast<QApplication*>(QCoreApplication::instance())) QApplication::beep();
    };
  }
  SetBeepService(std::move(current));
}

void InstallDesktopErrorBox() {
  if (dynamic_cast<ConsoleErrorBox*>(&CurrentErrorBox())) SetErrorBox(std::make_unique<DesktopErrorBox>());
}
