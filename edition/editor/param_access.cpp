#include "edition/editor/param_access.h"

#include <algorithm>

#include "core/banktype/TSET.h"
#include "core/params/param_values.h"
#include "core/sounds/SoundNode.h"

namespace {

// The byte of field K of virtual parameter I of Type, or -1 when it has none.
std::int32_t VirtualFieldByte(const TSET& type, std::int32_t i, int k) {
  if (i < 0 || i >= type.VirtualParams.Count()) return -1;
  return type.VirtualParams.GetOffset(i, k);
}

}  // namespace

std::int32_t ReadParam(std::span<const std::uint8_t> data, const TSET* soundType, std::int32_t index,
                       std::int32_t offset) {
  if (!soundType || data.empty() || index < 0) return 0;
  return GetParamValue(index, data, offset, *soundType);
}

std::optional<std::vector<std::int32_t>> WriteParam(SoundNode& sound, const TSET& windowType,
                                                    std::int32_t index, std::int32_t value,
                                                    std::int32_t offset) {
  if (!sound.BankType || !sound.HasData() || index < 0) return std::nullopt;
  if (!SetParamValue(sound.Data, index, value, offset, *sound.BankType)) return std::nullopt;
  const std::int32_t soundSize = sound.BankType->SoundSize;
  std::vector<std::int32_t> refreshed;
  if (index < windowType.SoundSize) {
    if (static_cast<std::int64_t>(index) + offset >= soundSize) offset = 0;
    refreshed.push_back(index + offset);
    return refreshed;
  }
  for (int k = 1; k <= 3; ++k) {
    const std::int32_t p = VirtualFieldByte(windowType, index - windowType.SoundSize, k);
    if (p < 0) continue;
    if (static_cast<std::int64_t>(p) + offset >= soundSize) offset = 0;
    refreshed.push_back(p + offset);
  }
  return refreshed;
}

bool ShowsByte(const TSET& soundType, const TSET& windowType, std::int32_t index, std::int32_t lsb) {
  const std::int32_t soundSize = soundType.SoundSize;
  if (lsb < soundSize) return lsb == index;
  for (int k = 1; k <= 3; ++k) {
    const std::int32_t byte = VirtualFieldByte(windowType, lsb - soundSize, k);
    if (byte >= 0 && byte == index) return true;
  }
  return false;
}

std::string FirstFreeName(const std::string& base, const std::function<bool(const std::string&)>& exists) {
  for (unsigned n = 0;; ++n) {
    std::string name = base + std::to_string(n);
    if (!exists(name)) return name;
  }
}

void CopyCommonPart(std::span<const std::uint8_t> source, std::span<std::uint8_t> target) {
  std::copy_n(source.begin(), std::min(source.size(), target.size()), target.begin());
}
