// The application object: title, help file, program name and the error box for exceptions that
// reach the event loop. Forms, the main form and the message loop are added by the forms layer,
// which owns its forms through this component.
#pragma once

#include <exception>
#include <functional>
#include <string>

#include "platform/classlib/base/events.h"
#include "platform/classlib/base/objects.h"

// Shows an error box: Text in a box with a stop sign and an OK button, Caption as its title.
// The default shows a QMessageBox when a QApplication exists, else writes to stderr; tests
// install a recorder.
using ErrorBoxService = std::function<void(const std::string& text, const std::string& caption)>;
// An empty service restores the default.
void SetErrorBoxService(ErrorBoxService service);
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
