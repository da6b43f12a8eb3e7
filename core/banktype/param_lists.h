// Storage of a bank type's parameter definitions: one ParamDef per sound byte (TOFFSETLIST) and the
// virtual parameters assembled from bit fields (TVIRTUALLIST), with their range rules
// (offset_list.cpp, virtual_list.cpp) and their reading from a bank-type file (param_blocks.cpp).
// The value operations through a bank type live in core/params.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/classlib/base/exceptions.h"
#include "platform/classlib/base/objects.h"

class TStream;

// One sound byte's range and display offset.
struct ParamDef {
  std::int16_t RawMin = 0;
  std::int16_t RawMax = 0;  // may be negative; RawMin > RawMax is a wrapped range
  std::int16_t DisplayOffset = 0;
  std::uint8_t Bits = 0;  // 1..8
};

// Entry k describes sound byte k.
class TOFFSETLIST {
 public:
  int Count() const { return static_cast<int>(Items.size()); }
  void Clear() { Items.clear(); }

  // Turns one entry of a parameter block (displayed Min/Max, display Offset, bit count) into a
  // ParamDef and appends it. A bit count outside 1..8 raises ERangeError and appends nothing.
  void AddParam(const std::string& name, std::int16_t min, std::int16_t max, std::int16_t offset,
                std::uint8_t bits) {
    (void)name;  // names are only for people reading the source of a bank type
    if (bits < 1 || bits > 8)
      throw ERangeError("Parameter bit count " + std::to_string(bits) + " outside 1..8");
    const int m = 1 << bits;
    ParamDef def;
    def.Bits = bits;
    def.DisplayOffset = static_cast<std::int16_t>(offset % 256);  // C++ % keeps the dividend's sign
    int rawMin = (offset + min) % m;
    if (rawMin < 0) rawMin += 256;  // 256 whatever Bits is: negative values as 8-bit two's complement
    def.RawMin = static_cast<std::int16_t>(rawMin);
    def.RawMax = static_cast<std::int16_t>((offset + max) % m);
    Items.push_back(def);
  }

  // Reads a parameter block (count, then the entries), replacing what the list held.
  void LoadFromStream(TStream& stream);

  // Accessors of entry k (offset_list.cpp); a k without an entry raises EListError.
  std::int16_t GetParamRawMin(int k) const { return At(k).RawMin; }
  void SetParamRawMin(int k, std::int16_t value) { At(k).RawMin = value; }
  std::int16_t GetParamRawMax(int k) const { return At(k).RawMax; }
  void SetParamRawMax(int k, std::int16_t value) { At(k).RawMax = value; }
  std::int16_t GetParamOffset(int k) const { return At(k).DisplayOffset; }
  void SetParamOffset(int k, std::int16_t value) { At(k).DisplayOffset = value; }
  std::uint8_t GetParamBitCount(int k) const { return At(k).Bits; }
  // A bit count outside 1..8 raises ERangeError and changes nothing.
  void SetParamBits(int k, std::uint8_t bits);
  // 2 to the power Bits, minus 1; a stored bit count outside 1..8 raises ERangeError.
  int GetParamMask(int k) const;
  // RawMin, taken as negative (RawMin - 256) when the range is wrapped.
  int GetParamSignedMin(int k) const;
  int GetParamDisplayMinReal(int k) const;  // GetParamSignedMin - DisplayOffset
  int GetParamDisplayMaxReal(int k) const;  // RawMax - DisplayOffset
  // Brings a raw byte into entry k's range: below a plain range gives RawMin, above it RawMax; a
  // byte outside a wrapped range gives RawMin; RawMin = RawMax leaves every byte as it is.
  int ClampParam(std::uint8_t b, int k) const;
  bool ParamInRange(int b, int k) const;

  std::vector<ParamDef> Items;

 private:
  const ParamDef& At(int k) const;
  ParamDef& At(int k);
};

// A value made of up to three bit fields; field 3 holds the lowest bits, field 1 the highest.
class TVIRTUAL : public TObject {
 public:
  std::string ClassName() const override { return "TVIRTUAL"; }

  // Reads one entry of a virtual-parameter block; "Patchwright 1.0" files store two fields only.
  void LoadFromStream(TStream& stream, const std::string& versionText);

  std::array<std::int32_t, 3> Offset{-1, -1, -1};  // byte of field n in the sound; negative = unused
  std::array<std::uint8_t, 3> Bits{0, 0, 0};
  std::array<std::uint8_t, 3> Shift{0, 0, 0};  // position of the field's lowest bit in its byte
  std::int32_t DisplayOffset = 0;
  std::int32_t Min = 0;
  std::int32_t Max = 127;  // Min > Max is a wrapped range
};

// Item i is the parameter of index SoundSize + i.
class TVIRTUALLIST {
 public:
  int Count() const { return static_cast<int>(Items.size()); }
  void Clear() { Items.clear(); }

  // Reads a virtual-parameter block, replacing what the list held.
  void LoadFromStream(TStream& stream, const std::string& versionText);

  // Operations on item i (virtual_list.cpp); an i without an item, or a field number n
  // outside 1..3, raises EListError. Offset is added to every field's byte position; a position
  // outside Data reads as 0, and a write that would reach one is refused.
  std::int32_t GetValue(int i, std::span<const std::uint8_t> data, std::int32_t offset) const;
  // Writes a displayed value; false (Data untouched) when it is out of range, negative once the
  // display offset is added back, or would reach outside Data. Only the fields' bits change.
  bool SetValue(int i, std::int32_t value, std::span<std::uint8_t> data, std::int32_t offset) const;
  std::int32_t GetDisplayOffset(int i) const { return At(i).DisplayOffset; }
  std::int32_t GetMin(int i) const { return At(i).Min; }
  std::int32_t GetMax(int i) const { return At(i).Max; }
  std::int32_t GetDisplayMin(int i) const;  // Min - DisplayOffset
  // Max - DisplayOffset, plus the span when that lies below the displayed minimum.
  std::int32_t GetDisplayMax(int i) const;
  // 2 to the power of all three bit counts, used fields or not.
  std::int64_t GetSpan(int i) const;
  std::uint8_t GetBits(int i, int n) const;
  std::uint8_t GetShift(int i, int n) const;
  std::int32_t GetOffset(int i, int n) const;  // the field's byte, negative when unused

  std::vector<TVIRTUAL> Items;

 private:
  const TVIRTUAL& At(int i) const;
};
