// The errors of pictures and resources.
#pragma once

#include "platform/classlib/base/exceptions.h"

// Picture data that cannot be read: bad or truncated bytes, an unknown picture kind.
class EInvalidGraphic : public Exception {
 public:
  explicit EInvalidGraphic(const std::string& message) : Exception(message) {}
};

// A bitmap, icon or cursor resource name the program does not have.
class EResNotFound : public Exception {
 public:
  explicit EResNotFound(const std::string& message) : Exception(message) {}
};
