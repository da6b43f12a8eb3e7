#include "edition/controls/condition_rules.h"

bool ConditionHolds(std::int32_t value, std::int32_t val1, std::int32_t val2) {
  return val1 <= value && value <= val2;
}

std::string ConditionLegend(std::int32_t lsb, std::int32_t val1, std::int32_t val2,
                            const std::optional<std::string>& targetName) {
  if (lsb < 0 || !targetName) return "???";
  std::string head = "(" + std::to_string(lsb) + ")";
  if (val1 == val2) return head + "=" + std::to_string(val1) + "?" + *targetName;
  return head + " in [" + std::to_string(val1) + "," + std::to_string(val2) + "]?" + *targetName;
}
