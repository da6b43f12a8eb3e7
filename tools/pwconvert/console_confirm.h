// The confirmation dialog of a program without windows: each message goes to a stream, and a
// question is answered as the command line said.
#pragma once

#include <ostream>

#include "core/common/confirm.h"

class ConsoleConfirmDialog : public ConfirmDialog {
 public:
  ConsoleConfirmDialog(std::ostream& messages, bool confirm) : messages_(messages), confirm_(confirm) {}
  int ShowModal(const ConfirmRequest& request) override;

 private:
  std::ostream& messages_;
  bool confirm_;
};
