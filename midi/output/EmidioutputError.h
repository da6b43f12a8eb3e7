// Raised by the MIDI output port with the driver's text for its error.
#pragma once

#include "platform/classlib/base/exceptions.h"

class EmidioutputError : public Exception {
 public:
  explicit EmidioutputError(const std::string& message) : Exception(message) {}
};
