// The exceptions the program raises and catches, as the class library and its run time name them.
#pragma once

#include <stdexcept>
#include <string>

class Exception : public std::runtime_error {
 public:
  explicit Exception(const std::string& message) : std::runtime_error(message) {}
  std::string Message() const { return what(); }
};

#define PW_EXCEPTION(Name, Base)                                 \
  class Name : public Base {                                     \
   public:                                                       \
    explicit Name(const std::string& message) : Base(message) {} \
  }

PW_EXCEPTION(ERangeError, Exception);
PW_EXCEPTION(EConvertError, Exception);
PW_EXCEPTION(EOutOfMemory, Exception);
PW_EXCEPTION(EListError, Exception);
PW_EXCEPTION(EStreamError, Exception);
PW_EXCEPTION(EReadError, EStreamError);
PW_EXCEPTION(EWriteError, EStreamError);
PW_EXCEPTION(EFOpenError, EStreamError);
PW_EXCEPTION(EFCreateError, EStreamError);
// An unknown class in a component stream is a reading error too.
PW_EXCEPTION(EClassNotFound, EReadError);

#undef PW_EXCEPTION
