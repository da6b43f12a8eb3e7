#include "core/params/split_groups.h"

#include "core/banktype/TSET.h"

namespace {

bool IsGroup(int j) {
  return j >= 1 && j <= 4;
}

std::size_t Slot(int j) {
  return static_cast<std::size_t>(j - 1);
}

}  // namespace

std::int32_t GetGroupCount(int j, const TSET& bankType) {
  return IsGroup(j) ? bankType.GroupCount[Slot(j)] : 0;
}

std::int32_t GetGroupSize(int j, const TSET& bankType) {
  return IsGroup(j) ? bankType.GroupSize[Slot(j)] : 0;
}

std::int32_t GetGroupAddressStep(int j, const TSET& bankType) {
  return IsGroup(j) ? bankType.GroupStep[Slot(j)] : 0;
}
