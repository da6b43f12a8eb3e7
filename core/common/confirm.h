// The one message and question dialog. The rules (which buttons show, their captions, what the
// answer means) live here; a window only has to display a ConfirmRequest modally. Until the
// forms layer installs its window, a recording stand-in answers that shows nothing.
#pragma once

#include <memory>
#include <string>
#include <vector>

struct ConfirmRequest {
  std::string Caption;          // the window's caption
  std::string Message;          // the one-line warning text
  bool ConfirmVisible = false;  // the "&Confirm" button (modal result 1)
  std::string ReturnCaption;    // the cancel button (modal result 2)

  bool operator==(const ConfirmRequest&) const = default;
};

ConfirmRequest MakeConfirmRequest(const std::string& title, const std::string& message, bool isQuestion,
                                  const std::string& buttonText);

class ConfirmDialog {
 public:
  static constexpr int kConfirmResult = 1;
  static constexpr int kReturnResult = 2;

  virtual ~ConfirmDialog() = default;
  // Shows the request modally and gives the modal result it closed with.
  virtual int ShowModal(const ConfirmRequest& request) = 0;
};

// Shows nothing; records every request and closes it with Answer (the cancel button by default).
class RecordingConfirmDialog : public ConfirmDialog {
 public:
  int ShowModal(const ConfirmRequest& request) override {
    Requests.push_back(request);
    return Answer;
  }
  std::vector<ConfirmRequest> Requests;
  int Answer = kReturnResult;
};

// Installs the dialog that ShowConfirm uses and gives back the previous one.
std::unique_ptr<ConfirmDialog> SetConfirmDialog(std::unique_ptr<ConfirmDialog> dialog);
ConfirmDialog& CurrentConfirmDialog();

// True exactly when the user pressed "&Confirm"; the cancel button and Escape give false.
bool ShowConfirm(const std::string& title, const std::string& message, bool isQuestion,
                 const std::string& buttonText);
