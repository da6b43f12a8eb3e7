// Raised by the MIDI input port, with the driver's text for its error or the port's own message.
#pragma once

#include "platform/classlib/base/exceptions.h"

class EMidiInputError : public Exception {
 public:
  explicit EMidiInputError(const std::string& message) : Exception(message) {}
};
