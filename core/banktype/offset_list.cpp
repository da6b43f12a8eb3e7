// The range rules of one sound byte's parameter definition.
#include <string>

#include "core/banktype/param_lists.h"
#include "platform/classlib/base/exceptions.h"

namespace {

void CheckBitCount(int bits) {
  if (bits < 1 || bits > 8)
    throw ERangeError("Parameter bit count " + std::to_string(bits) + " outside 1..8");
}

}  // namespace

const ParamDef& TOFFSETLIST::At(int k) const {
  if (k < 0 || k >= Count()) throw EListError("List index out of bounds (" + std::to_string(k) + ")");
  return Items[static_cast<std::size_t>(k)];
}

ParamDef& TOFFSETLIST::At(int k) {
  return const_cast<ParamDef&>(static_cast<const TOFFSETLIST&>(*this).At(k));
}

void TOFFSETLIST::SetParamBits(int k, std::uint8_t bits) {
  CheckBitCount(bits);
  At(k).Bits = bits;
}

int TOFFSETLIST::GetParamMask(int k) const {
  const int bits = At(k).Bits;
  CheckBitCount(bits);
  return (1 << bits) - 1;
}

int TOFFSETLIST::GetParamSignedMin(int k) const {
  const ParamDef& def = At(k);
  return def.RawMax < def.RawMin ? def.RawMin - 256 : def.RawMin;
}

int TOFFSETLIST::GetParamDisplayMinReal(int k) const {
  return GetParamSignedMin(k) - At(k).DisplayOffset;
}

int TOFFSETLIST::GetParamDisplayMaxReal(int k) const {
  const ParamDef& def = At(k);
  return def.RawMax - def.DisplayOffset;
}

int TOFFSETLIST::ClampParam(std::uint8_t b, int k) const {
  const ParamDef& def = At(k);
  if (def.RawMin < def.RawMax) {
    if (b < def.RawMin) return def.RawMin;
    if (b > def.RawMax) return def.RawMax;
    return b;
  }
  if (def.RawMin > def.RawMax) return b >= def.RawMin || b <= def.RawMax ? b : def.RawMin;
  return b;
}

bool TOFFSETLIST::ParamInRange(int b, int k) const {
  const ParamDef& def = At(k);
  if (def.RawMin <= def.RawMax) return def.RawMin <= b && b <= def.RawMax;
  return b >= def.RawMin || b <= def.RawMax;
}
