/*
 * Builds, compares and describes the tagged values used for streamed properties. Each builder
 * starts from a default value, sets the type tag and fills at most the one field that goes with
 * it, so SameValue can pick the field to compare from the tag. A name table ties identifiers to
 * numbers by position: the index is the ordinal in IdentOrdinal and the bit number in SetValue.
 */
#include "platform/classlib/streaming/registry_values.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/classlib/base/text.h"

std::optional<std::int32_t> IntegerOf(const PropertyValue& value) {
  if (!IsIntegerType(value.type)) return std::nullopt;
  return value.integer;
}

double ExtendedToDouble(const std::array<std::uint8_t, 10>& bytes) {
  std::uint64_t mantissa = 0;
  // The lowest byte is stored first, so the loop runs from byte 7 down to shift the most
  // significant byte in first.
  for (int i = 7; i >= 0; --i) mantissa = (mantissa << 8) | bytes[static_cast<size_t>(i)];
  // Bytes 8 and 9 hold a 15-bit exponent with the sign in the top bit, so FF 3F gives 0x3FFF,
  // which is 16383.
  int exponent = ((bytes[9] & 0x7F) << 8) | bytes[8];
  bool negative = (bytes[9] & 0x80) != 0;
  double magnitude;
  if (exponent == 0x7FFF) {
    bool infinity = (mantissa << 1) == 0;  // the explicit integer bit does not count
    magnitude = infinity ? std::numeric_limits<double>::infinity() : std::numeric_limits<double>::quiet_NaN();
  } else {
    // value = mantissa * 2^(exponent - 16383 - 63); denormals use exponent 1.
    int e = (exponent == 0 ? 1 : exponent) - 16383 - 63;
    // For 1.0 the mantissa is 2^63 and the exponent 16383, so e is -63 and the result 1. The
    // conversion to double rounds a mantissa of more than 53 significant bits.
    magnitude = std::ldexp(static_cast<double>(mantissa), e);
  }
  return negative ? -magnitude : magnitude;
}

std::optional<int> IdentOrdinal(IdentNames names, std::string_view ident) {
  // The first match wins if a table holds two names that differ only in case.
  for (size_t i = 0; i < names.size(); ++i)
    if (SameText(names[i], ident)) return static_cast<int>(i);
  return std::nullopt;
}

PropertyValue IntegerValue(std::int32_t value) {
  PropertyValue v;
  v.type = ValueType::Int32;
  v.integer = value;
  return v;
}

PropertyValue IdentValue(std::string ident) {
  PropertyValue v;
  v.type = ValueType::Ident;
  v.text = std::move(ident);
  return v;
}

PropertyValue BooleanValue(bool value) {
  PropertyValue v;
  // The tag itself carries the truth value and no other field is set, so true and false differ by
  // type in SameValue.
  v.type = value ? ValueType::True : ValueType::False;
  return v;
}

PropertyValue StringValue(std::string text) {
  PropertyValue v;
  v.type = ValueType::String;
  v.text = std::move(text);
  return v;
}

PropertyValue SetValue(IdentNames names, std::uint32_t bits) {
  PropertyValue v;
  v.type = ValueType::Set;
  // Shifting a 32-bit one by 32 or more is undefined, hence the second bound. Bits beyond the
  // table are dropped; bits 5 yields names[0] and names[2].
  for (size_t i = 0; i < names.size() && i < 32; ++i)
    if (bits & (1u << i)) v.set.emplace_back(names[i]);
  return v;
}

namespace {

// Takes copies because it sorts them, leaving the compared values untouched. Duplicates count: two
// equal members do not match one.
bool SameMembers(std::vector<std::string> a, std::vector<std::string> b) {
  auto less = [](const std::string& x, const std::string& y) { return CompareText(x, y) < 0; };
  std::sort(a.begin(), a.end(), less);
  std::sort(b.begin(), b.end(), less);
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](const std::string& x, const std::string& y) { return SameText(x, y); });
}

}  // namespace

bool SameValue(const PropertyValue& a, const PropertyValue& b) {
  auto ia = IntegerOf(a), ib = IntegerOf(b);
  // Integers are settled before the tags are compared, so an Int8 5 equals an Int32 5. An integer
  // against any other type ends here as unequal.
  if (ia || ib) return ia && ib && *ia == *ib;
  if (a.type != b.type) return false;
  switch (a.type) {
    case ValueType::Ident:
      return SameText(a.text, b.text);
    case ValueType::Set:
      return SameMembers(a.set, b.set);
    case ValueType::List:
      // Elements are compared recursively and in order; passing both ends makes lists of different
      // length unequal.
      return std::equal(a.list.begin(), a.list.end(), b.list.begin(), b.list.end(), SameValue);
    default:
      return a.text == b.text && a.binary == b.binary && a.extended == b.extended;
  }
}

std::string DescribeType(ValueType type) {
  switch (type) {
    case ValueType::Null:
      return "an end marker";
    case ValueType::List:
      return "a list";
    case ValueType::Int8:
    case ValueType::Int16:
    case ValueType::Int32:
      return "an integer";
    case ValueType::Extended:
      return "a real number";
    case ValueType::String:
      return "a string";
    case ValueType::Ident:
      return "an identifier";
    case ValueType::False:
    case ValueType::True:
      return "a Boolean";
    case ValueType::Binary:
      return "binary data";
    case ValueType::Set:
      return "a set";
  }
  return "an unknown value type";
}
