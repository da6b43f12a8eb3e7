// The rule of a condition control (TMYVCOND): its target shows while a parameter lies in
// Val1..Val2, and its legend says so.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

bool ConditionHolds(std::int32_t value, std::int32_t val1, std::int32_t val2);
// "(7)=3?Name", "(7) in [10,20]?Name", or "???" for a condition without parameter or target.
std::string ConditionLegend(std::int32_t lsb, std::int32_t val1, std::int32_t val2,
                            const std::optional<std::string>& targetName);
