// The application object: title, help file, program name and the error box for exceptions that
// reach the event loop. Forms, the main form and the message loop are added by the forms layer,
// which owns its forms through this component.
#pragma once

#include <exception>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/classlib/base/events.h"
#include "platform/classlib/base/objects.h"

// The error box: the text in a box with a stop sign and an OK button, the caption as its title.
// Until the forms layer installs the desktop's, a program without windows writes it to stderr.
class ErrorBox {
 public:
  virtual ~ErrorBox() = default;
  virtual void Show(const std::string& text, const std::string& caption) = 0;
};

// "caption: text" on stderr.
class ConsoleErrorBox : public ErrorBox {
 public:
  void Show(const std::string& text, const std::string& caption) override;
};

// Shows nothing; records every box (text, caption).
class RecordingErrorBox : public ErrorBox {
 public:
  void Show(const std::string& text, const std::string& caption) override {
    Boxes.emplace_back(text, caption);
  }
  std::vector<std::pair<std::string, std::string>> Boxes;
};

// Installs the error box and gives back the previous one; nullptr puts the console box back.
std::unique_ptr<ErrorBox> SetErrorBox(std::unique_ptr<ErrorBox> box);
ErrorBox& CurrentErrorBox();
void ShowErrorBox(const std::string& text, const std::string& caption);

using TExceptionEvent = TEvent<void(TObject* Sender, const std::exception& E)>;

class TApplication : public TComponent {
 public:
  TApplication();
  std::string ClassName() const override { return "TApplication"; }

  std::string Title;     // the error box caption; the program name until set
  std::string HelpFile;  // full name of the help file
  // Full name of the executable (from /proc/self/exe unless set).
  const std::string& ExeName() const { return exeName_; }
  void SetExeName(const std::string& exeName) { exeName_ = exeName; }

  // Replaces the error box for every exception that reaches HandleException.
  TExceptionEvent OnException;

  // The error box: the exception's text with a full stop added, the title as caption.
  void ShowException(const std::exception& e);
  // For catch blocks: OnException when assigned, else ShowException, for the current exception.
  void HandleException(TObject* sender = nullptr);

 private:
  void HandleExceptionObject(const std::exception& e);
  std::string exeName_;
};

// The program's one application object.
extern TApplication* const Application;

// The text of the error box: a full stop is added unless the message is empty or its last byte is
// a full stop or sorts before one ("Done!" and "(none)" stay as they are, "Why?" gets one).
std::string ErrorBoxText(const std::string& message);
