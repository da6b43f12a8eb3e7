#include "tools/pwconvert/console_confirm.h"

int ConsoleConfirmDialog::ShowModal(const ConfirmRequest& request) {
  const bool yes = request.ConfirmVisible && confirm_;
  messages_ << request.Caption << ": " << request.Message;
  if (request.ConfirmVisible) messages_ << (yes ? " (going on)" : " (cancelled)");
  messages_ << "\n";
  return yes ? kConfirmResult : kReturnResult;
}
