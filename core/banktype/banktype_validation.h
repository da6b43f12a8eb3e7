// The checks a bank type read from a file must pass before the program uses it: every later
// operation relies on these ranges to stay inside its data.
#pragma once

#include <optional>
#include <string>

class TSET;

// Why the type cannot be used, or nothing when it can.
std::optional<std::string> CheckBankType(const TSET& bankType);
