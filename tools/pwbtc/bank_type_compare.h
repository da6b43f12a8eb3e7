// Where a bank type read back from a file differs from the one that was written.
#pragma once

#include <optional>
#include <string>

class TSET;

struct BankTypeDifference {
  enum class Part { Field, Param, Virtual, Layout, ImportCount, ImportField };
  Part What = Part::Field;
  int Index = 0;      // the parameter, virtual parameter, layout or import format
  std::string Field;  // the field's name for Field and ImportField
  std::string Expected, Actual;
};

// The first difference in file order, or nothing when the two are the same.
std::optional<BankTypeDifference> FirstDifference(const TSET& expected, const TSET& actual);
