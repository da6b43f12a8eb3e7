#include "core/codec/bank_type_coding.h"

#include <algorithm>

#include "core/banktype/TSET.h"
#include "core/codec/codec.h"

BankTypeCoding::BankTypeCoding(const TSET& bankType) {
  const auto soundSize = static_cast<std::size_t>(std::max<std::int16_t>(bankType.SoundSize, 0));
  const std::vector<ParamDef>& defs = bankType.ParamDefs.Items;
  bitCounts_.resize(soundSize);
  for (std::size_t k = 0; k < soundSize && k < defs.size(); ++k) bitCounts_[k] = defs[k].Bits;
  coding_.DataFormat = bankType.DataFormat;
  coding_.SoundsPerBank = bankType.SoundsPerBank;
  coding_.BitCounts = bitCounts_;
}

std::int32_t GetGroupDataSize(int j, const TSET& bankType) {
  const std::int32_t groupSize = j >= 1 && j <= 4 ? bankType.GroupSize[static_cast<std::size_t>(j - 1)] : 0;
  const BankTypeCoding coding(bankType);
  // Decoding never gives more bytes than 4 per payload byte (format 4 with 1-bit bytes), so a
  // 32-bit group size cannot overflow 64 bits; clamp to the 32-bit range all the same.
  const std::size_t size = DecodedSize(static_cast<std::size_t>(std::max(groupSize, 0)), coding.Coding());
  return static_cast<std::int32_t>(std::min<std::size_t>(size, INT32_MAX));
}
