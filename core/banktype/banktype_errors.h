// A bank type that was read whole but cannot be used: the file stays in step and reading goes on.
#pragma once

#include "platform/classlib/base/exceptions.h"

class EBankTypeRefused : public Exception {
 public:
  explicit EBankTypeRefused(const std::string& message) : Exception(message) {}
};
