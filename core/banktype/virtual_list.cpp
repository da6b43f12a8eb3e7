// Virtual parameters: values assembled from up to three bit fields of the sound data.
#include <algorithm>
#include <limits>
#include <string>

#include "core/banktype/param_lists.h"
#include "platform/classlib/base/exceptions.h"

namespace {

// Arithmetic runs on 64 bits so that no stored value can overflow; a span above 2^62 (only a
// damaged bank type has that many bits) counts as 2^62.
constexpr int kMaxSpanBits = 62;

std::int32_t ToInt32(std::int64_t value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

// The bits of field n that lie inside its byte.
std::uint8_t FieldMask(const TVIRTUAL& v, std::size_t n) {
  if (v.Shift[n] >= 8) return 0;
  const int width = std::min<int>(v.Bits[n], 8);
  return static_cast<std::uint8_t>((((1 << width) - 1) << v.Shift[n]) & 0xFF);
}

// The byte position of field n, or -1 when the field is unused or its byte lies outside the data.
std::int64_t FieldPosition(const TVIRTUAL& v, std::size_t n, std::size_t dataSize, std::int32_t offset) {
  if (v.Offset[n] < 0) return -1;
  const std::int64_t position = std::int64_t{offset} + v.Offset[n];
  return position >= 0 && static_cast<std::uint64_t>(position) < dataSize ? position : -1;
}

std::int64_t SpanOf(const TVIRTUAL& v) {
  const int bits = v.Bits[0] + v.Bits[1] + v.Bits[2];
  return std::int64_t{1} << std::min(bits, kMaxSpanBits);
}

std::int64_t DisplayMinOf(const TVIRTUAL& v) {
  return std::int64_t{v.Min} - v.DisplayOffset;
}

std::int64_t DisplayMaxOf(const TVIRTUAL& v) {
  const std::int64_t max = std::int64_t{v.Max} - v.DisplayOffset;
  return max < DisplayMinOf(v) ? max + SpanOf(v) : max;
}

// Field 3 gives the lowest bits, field 1 the highest; a field whose byte is outside reads as 0.
std::int64_t AssembledValue(const TVIRTUAL& v, std::span<const std::uint8_t> data, std::int32_t offset) {
  std::int64_t total = 0;
  int weight = 0;
  for (std::size_t n = 3; n-- > 0;) {
    if (v.Offset[n] < 0) continue;
    const std::int64_t position = FieldPosition(v, n, data.size(), offset);
    const std::uint8_t b = position < 0 ? 0 : data[static_cast<std::size_t>(position)];
    const std::int64_t part = (b & FieldMask(v, n)) >> std::min<int>(v.Shift[n], 7);
    if (weight <= kMaxSpanBits - 8) total += part << weight;
    weight = std::min(weight + v.Bits[n], kMaxSpanBits);
  }
  return total;
}

bool RawInRange(const TVIRTUAL& v, std::int64_t raw) {
  if (v.Min < v.Max) return v.Min <= raw && raw <= v.Max;
  if (v.Min > v.Max) return raw >= v.Min || raw <= v.Max;
  return false;
}

bool FieldsInside(const TVIRTUAL& v, std::size_t dataSize, std::int32_t offset) {
  for (std::size_t n = 0; n < 3; ++n)
    if (v.Offset[n] >= 0 && FieldPosition(v, n, dataSize, offset) < 0) return false;
  return true;
}

// Each field takes the low bits of what is left of the value; bits above every field are dropped,
// as the value of a real parameter wraps at its bit count.
void WriteFields(const TVIRTUAL& v, std::int64_t raw, std::span<std::uint8_t> data, std::int32_t offset) {
  for (std::size_t n = 3; n-- > 0;) {
    if (v.Offset[n] < 0) continue;
    std::uint8_t& b = data[static_cast<std::size_t>(FieldPosition(v, n, data.size(), offset))];
    const std::uint8_t mask = FieldMask(v, n);
    const auto part = static_cast<std::uint8_t>(((raw & 0xFF) << std::min<int>(v.Shift[n], 7)) & mask);
    b = static_cast<std::uint8_t>((b & ~mask) | part);
    raw = v.Bits[n] >= kMaxSpanBits ? 0 : raw >> v.Bits[n];
  }
}

void CheckField(int n) {
  if (n < 1 || n > 3) throw EListError("Bit field number " + std::to_string(n) + " outside 1..3");
}

}  // namespace

const TVIRTUAL& TVIRTUALLIST::At(int i) const {
  if (i < 0 || i >= Count()) throw EListError("List index out of bounds (" + std::to_string(i) + ")");
  return Items[static_cast<std::size_t>(i)];
}

std::int32_t TVIRTUALLIST::GetValue(int i, std::span<const std::uint8_t> data, std::int32_t offset) const {
  const TVIRTUAL& v = At(i);
  std::int64_t value = AssembledValue(v, data, offset) - v.DisplayOffset;
  if (value < DisplayMinOf(v)) value += SpanOf(v);
  if (value > DisplayMaxOf(v)) value -= SpanOf(v);
  return ToInt32(value);
}

bool TVIRTUALLIST::SetValue(int i, std::int32_t value, std::span<std::uint8_t> data,
                            std::int32_t offset) const {
  const TVIRTUAL& v = At(i);
  const std::int64_t raw = std::int64_t{value} + v.DisplayOffset;
  if (!RawInRange(v, raw) || raw < 0 || !FieldsInside(v, data.size(), offset)) return false;
  WriteFields(v, raw, data, offset);
  return true;
}

std::int32_t TVIRTUALLIST::GetDisplayMin(int i) const {
  return ToInt32(DisplayMinOf(At(i)));
}

std::int32_t TVIRTUALLIST::GetDisplayMax(int i) const {
  return ToInt32(DisplayMaxOf(At(i)));
}

std::int64_t TVIRTUALLIST::GetSpan(int i) const {
  return SpanOf(At(i));
}

std::uint8_t TVIRTUALLIST::GetBits(int i, int n) const {
  CheckField(n);
  return At(i).Bits[static_cast<std::size_t>(n - 1)];
}

std::uint8_t TVIRTUALLIST::GetShift(int i, int n) const {
  CheckField(n);
  return At(i).Shift[static_cast<std::size_t>(n - 1)];
}

std::int32_t TVIRTUALLIST::GetOffset(int i, int n) const {
  CheckField(n);
  return At(i).Offset[static_cast<std::size_t>(n - 1)];
}
