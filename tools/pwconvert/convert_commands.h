// What pwconvert does, over core's own readers, import, generation and writers. Every failure
// raises ConvertError with a message for the user.
#pragma once

#include <ostream>
#include <stdexcept>
#include <string>

#include "tools/pwconvert/convert_arguments.h"

class ConvertError : public std::runtime_error {
 public:
  explicit ConvertError(const std::string& message) : std::runtime_error(message) {}
};

// Runs the command; Out receives what the command lists, Messages the program's own messages
// (errors of the readers, the size warning).
void RunConvertCommand(const ConvertArguments& arguments, std::ostream& out, std::ostream& messages);
