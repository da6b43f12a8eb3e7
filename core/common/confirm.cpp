#include "core/common/confirm.h"

namespace {

std::unique_ptr<ConfirmDialog>& InstalledDialog() {
  static std::unique_ptr<ConfirmDialog> dialog = std::make_unique<RecordingConfirmDialog>();
  return dialog;
}

}  // namespace

ConfirmRequest MakeConfirmRequest(const std::string& title, const std::string& message, bool isQuestion,
                                  const std::string& buttonText) {
  return ConfirmRequest{title, message, isQuestion, buttonText.empty() ? "Cancel" : buttonText};
}

std::unique_ptr<ConfirmDialog> SetConfirmDialog(std::unique_ptr<ConfirmDialog> dialog) {
  if (!dialog) dialog = std::make_unique<RecordingConfirmDialog>();
  InstalledDialog().swap(dialog);
  return dialog;
}

ConfirmDialog& CurrentConfirmDialog() {
  return *InstalledDialog();
}

bool ShowConfirm(const std::string& title, const std::string& message, bool isQuestion,
                 const std::string& buttonText) {
  const ConfirmRequest request = MakeConfirmRequest(title, message, isQuestion, buttonText);
  const int result = CurrentConfirmDialog().ShowModal(request);
  // A hidden confirm button cannot have been pressed, whatever a window reports.
  return request.ConfirmVisible && result == ConfirmDialog::kConfirmResult;
}
