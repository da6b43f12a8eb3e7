// The four split-message groups of a bank type (dump modes 2 and 3), group numbers 1..4.
#pragma once

#include <cstdint>

class TSET;

// Messages in group J; 0 for J outside 1..4.
std::int32_t GetGroupCount(int j, const TSET& bankType);
// Payload bytes per message of group J; 0 for J outside 1..4.
std::int32_t GetGroupSize(int j, const TSET& bankType);
// Address step per message of group J; 0 for J outside 1..4.
std::int32_t GetGroupAddressStep(int j, const TSET& bankType);
