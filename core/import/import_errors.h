// The errors an import raises itself. Everything else it meets (a file that cannot be opened, a
// payload the data format refuses) keeps the class library's own error.
#pragma once

#include <string>

#include "platform/classlib/base/exceptions.h"

// An import format whose numbers describe no data at all (a negative offset or size). The message
// names the format, the field and its value.
class EImportFormatError : public Exception {
 public:
  explicit EImportFormatError(const std::string& message) : Exception(message) {}
};
