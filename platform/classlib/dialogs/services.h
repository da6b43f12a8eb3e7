// The desktop services the program uses, each replaceable by tests: the clipboard, help, and
// opening a URL (always through QDesktopServices, never a shell). Beeps are platform/os's
// MessageBeep.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

// Clipboard.AsText, as Windows-1252 bytes.
class TClipboard {
 public:
  virtual ~TClipboard() = default;
  virtual std::string AsText() const;
  virtual void SetAsText(const std::string& text);
};

// An in-memory clipboard for tests.
class TMemoryClipboard : public TClipboard {
 public:
  std::string AsText() const override { return text_; }
  void SetAsText(const std::string& text) override { text_ = text; }

 private:
  std::string text_;
};

TClipboard& Clipboard();
void SetClipboard(std::shared_ptr<TClipboard> clipboard);  // nullptr restores the desktop's

struct HelpRequest {
  enum Kind { Contents, Context, Topic, Quit };
  Kind kind = Contents;
  std::string file;  // the full path of the help file
  int context = 0;
  std::string topic;
  bool operator==(const HelpRequest&) const = default;
};

// Shows help. The desktop service reports a missing help file in the error box and returns false.
class THelpService {
 public:
  virtual ~THelpService() = default;
  virtual bool Show(const HelpRequest& request);
  // Convenience for the application's help calls, with Application's HelpFile.
  bool Context(int context);
  bool Jump(const std::string& topic);
  bool Contents();
};

// Records every request and answers true.
class THelpRecorder : public THelpService {
 public:
  bool Show(const HelpRequest& request) override {
    requests.push_back(request);
    return true;
  }
  std::vector<HelpRequest> requests;
};

THelpService& HelpService();
void SetHelpService(std::shared_ptr<THelpService> service);

// Opens a document or web address with the desktop's handler; false when that fails.
using UrlOpener = std::function<bool(const std::string& url)>;
bool OpenUrl(const std::string& url);
void SetUrlOpener(UrlOpener opener);  // empty restores QDesktopServices
// The program's ShellExecute(…, "open", file, …): only "open" is supported; the file or address
// goes to OpenUrl. Returns a value above 32 on success, as the original call does.
int ShellExecute(const std::string& operation, const std::string& file);

// Makes MessageBeep sound the desktop's beep (QApplication::beep), unless a service (a test's
// recorder) is installed already. The forms layer calls it when the application starts.
void InstallDesktopBeep();
// Makes the error box a desktop message box, unless another than the console's (a test's
// recorder) is installed already. Called with InstallDesktopBeep.
void InstallDesktopErrorBox();
