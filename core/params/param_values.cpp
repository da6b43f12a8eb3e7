#include "core/params/param_values.h"

#include <algorithm>

#include "core/banktype/TSET.h"

namespace {

enum class Kind { None, Real, Virtual };

Kind KindOf(std::int32_t index, const TSET& t) {
  if (index < 0) return Kind::None;
  if (index < t.SoundSize) return Kind::Real;
  return std::int64_t{index} - t.SoundSize < t.VirtualParams.Count() ? Kind::Virtual : Kind::None;
}

// The ranges of a data byte come from its own definition, whatever the offset.
bool HasDefinition(std::int32_t index, const TSET& t) {
  return index < t.ParamDefs.Count();
}

int VirtualItem(std::int32_t index, const TSET& t) {
  return index - t.SoundSize;
}

// The byte that a real parameter reads: Index + Offset while that stays inside the sound, else Index.
std::int64_t ReadPosition(std::int32_t index, std::int32_t offset, const TSET& t) {
  const std::int64_t k = std::int64_t{index} + offset;
  return k >= 0 && k < t.SoundSize ? k : index;
}

bool HasByte(std::int64_t k, std::size_t dataSize, const TSET& t) {
  return k >= 0 && k < t.SoundSize && k < t.ParamDefs.Count() && static_cast<std::uint64_t>(k) < dataSize;
}

std::int32_t ReadRealParam(std::int32_t index, std::span<const std::uint8_t> data, std::int32_t offset,
                           const TSET& t) {
  const std::int64_t position = ReadPosition(index, offset, t);
  if (!HasByte(position, data.size(), t)) return 0;
  const int k = static_cast<int>(position);
  const TOFFSETLIST& defs = t.ParamDefs;
  int value = defs.ClampParam(data[static_cast<std::size_t>(k)], k) - defs.GetParamOffset(k);
  if (value > defs.GetParamDisplayMaxReal(k)) value -= 256;
  return value;
}

bool WriteRealParam(std::span<std::uint8_t> data, std::int32_t index, std::int32_t value, std::int32_t offset,
                    const TSET& t) {
  const std::int64_t position = std::int64_t{index} + offset;
  if (!HasByte(position, data.size(), t)) return false;
  const int k = static_cast<int>(position);
  const TOFFSETLIST& defs = t.ParamDefs;
  const int m = defs.GetParamMask(k) + 1;
  std::int64_t w = (std::int64_t{value} + defs.GetParamOffset(k)) % m;
  if (w < 0) w += 256;
  w %= 256;
  if (!defs.ParamInRange(static_cast<int>(w), k)) return false;
  data[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(w);
  return true;
}

std::int32_t Clamped(std::int64_t value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
}

}  // namespace

std::int32_t GetParamMin(std::int32_t index, const TSET& bankType) {
  switch (KindOf(index, bankType)) {
    case Kind::Real:
      return HasDefinition(index, bankType) ? bankType.ParamDefs.GetParamRawMin(index) : 0;
    case Kind::Virtual:
      return bankType.VirtualParams.GetMin(VirtualItem(index, bankType));
    case Kind::None:
      break;
  }
  return 0;
}

std::int32_t GetParamMax(std::int32_t index, const TSET& bankType) {
  switch (KindOf(index, bankType)) {
    case Kind::Real:
      return HasDefinition(index, bankType) ? bankType.ParamDefs.GetParamRawMax(index) : 0;
    case Kind::Virtual:
      return bankType.VirtualParams.GetMax(VirtualItem(index, bankType));
    case Kind::None:
      break;
  }
  return 0;
}

std::int32_t GetParamDisplayMin(std::int32_t index, const TSET& bankType) {
  switch (KindOf(index, bankType)) {
    case Kind::Real:
      return HasDefinition(index, bankType) ? bankType.ParamDefs.GetParamDisplayMinReal(index) : 0;
    case Kind::Virtual:
      return bankType.VirtualParams.GetDisplayMin(VirtualItem(index, bankType));
    case Kind::None:
      break;
  }
  return 0;
}

std::int32_t GetParamDisplayMax(std::int32_t index, const TSET& bankType) {
  switch (KindOf(index, bankType)) {
    case Kind::Real:
      return HasDefinition(index, bankType) ? bankType.ParamDefs.GetParamDisplayMaxReal(index) : 0;
    case Kind::Virtual:
      return bankType.VirtualParams.GetDisplayMax(VirtualItem(index, bankType));
    case Kind::None:
      break;
  }
  return 0;
}

std::int32_t GetParamValue(std::int32_t index, std::span<const std::uint8_t> data, std::int32_t offset,
                           const TSET& bankType) {
  if (data.empty()) return 0;
  switch (KindOf(index, bankType)) {
    case Kind::Real:
      return ReadRealParam(index, data, offset, bankType);
    case Kind::Virtual:
      return bankType.VirtualParams.GetValue(VirtualItem(index, bankType), data, offset);
    case Kind::None:
      break;
  }
  return 0;
}

bool SetParamValue(std::span<std::uint8_t> data, std::int32_t index, std::int32_t value, std::int32_t offset,
                   const TSET& bankType) {
  switch (KindOf(index, bankType)) {
    case Kind::Real:
      return WriteRealParam(data, index, value, offset, bankType);
    case Kind::Virtual:
      return bankType.VirtualParams.SetValue(VirtualItem(index, bankType), value, data, offset);
    case Kind::None:
      break;
  }
  return false;
}

std::int32_t LowerStepLimit(std::int32_t index, std::int32_t floor, const TSET& bankType) {
  const std::int32_t displayMin = index < 0 ? 0 : GetParamDisplayMin(index, bankType);
  return Clamped(std::max<std::int64_t>(displayMin, std::int64_t{floor} + 1));
}

std::int32_t UpperStepLimit(std::int32_t index, std::int32_t ceiling, const TSET& bankType) {
  const std::int32_t displayMax = index < 0 ? 0 : GetParamDisplayMax(index, bankType);
  return Clamped(std::min<std::int64_t>(displayMax, std::int64_t{ceiling} - 1));
}
