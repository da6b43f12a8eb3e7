#include "core/banktype/banktype_validation.h"

#include "core/banktype/TSET.h"

namespace {

std::string OutsideRange(const std::string& field, int value, int low, int high) {
  return field + " " + std::to_string(value) + " is outside " + std::to_string(low) + ".." +
         std::to_string(high);
}

std::optional<std::string> CheckSoundLayout(const TSET& t) {
  if (t.SoundSize < 1) return OutsideRange("SoundSize", t.SoundSize, 1, 32767);
  if (t.SoundsPerBank < 1) return "SoundsPerBank " + std::to_string(t.SoundsPerBank) + " is not above 0";
  // NameLength counts the bytes the name takes in the data, whatever the encoding.
  if (t.NameLength > 0 && t.NameOffset + t.NameLength > t.SoundSize)
    return "the name (offset " + std::to_string(t.NameOffset) + ", " + std::to_string(t.NameLength) +
           " bytes) does not lie inside the sound of " + std::to_string(t.SoundSize) + " bytes";
  return std::nullopt;
}

std::optional<std::string> CheckCodes(const TSET& t) {
  if (t.DataFormat < 1 || t.DataFormat > 14) return OutsideRange("DataFormat", t.DataFormat, 1, 14);
  if (t.DumpMode > 3) return OutsideRange("DumpMode", t.DumpMode, 0, 3);
  if (t.ChecksumType < 1 || t.ChecksumType > 11) return OutsideRange("ChecksumType", t.ChecksumType, 1, 11);
  if (t.PanelRows > 12) return OutsideRange("PanelRows", t.PanelRows, 0, 12);
  if (t.PanelColumns > 6) return OutsideRange("PanelColumns", t.PanelColumns, 0, 6);
  return std::nullopt;
}

std::optional<std::string> CheckParameters(const TSET& t) {
  if (t.ParamDefs.Count() < t.SoundSize)
    return "it has " + std::to_string(t.ParamDefs.Count()) + " parameter definitions for a sound of " +
           std::to_string(t.SoundSize) + " bytes";
  for (int k = 0; k < t.ParamDefs.Count(); ++k) {
    const int bits = t.ParamDefs.Items[static_cast<size_t>(k)].Bits;
    if (bits < 1 || bits > 8)
      return "parameter " + std::to_string(k) + ": " + OutsideRange("bit count", bits, 1, 8);
  }
  for (int i = 0; i < t.VirtualParams.Count(); ++i) {
    const TVIRTUAL& v = t.VirtualParams.Items[static_cast<size_t>(i)];
    for (size_t n = 0; n < 3; ++n)
      if (v.Offset[n] >= 0 && v.Bits[n] + v.Shift[n] > 8)
        return "virtual parameter " + std::to_string(i) + ", field " + std::to_string(n + 1) + ": " +
               std::to_string(v.Bits[n]) + " bits shifted by " + std::to_string(v.Shift[n]) +
               " do not fit a byte";
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> CheckBankType(const TSET& t) {
  if (auto reason = CheckSoundLayout(t)) return reason;
  if (auto reason = CheckCodes(t)) return reason;
  if (auto reason = CheckParameters(t)) return reason;
  if (t.ImportFormats.Count() > TFORMATLIST::kMaxFormats)
    return "it has " + std::to_string(t.ImportFormats.Count()) + " import formats, more than " +
           std::to_string(TFORMATLIST::kMaxFormats);
  return std::nullopt;
}
