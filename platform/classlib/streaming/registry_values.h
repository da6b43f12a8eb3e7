// Reading the values of a component stream the way typed properties need them.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/classlib/streaming/component_tree.h"

// The identifiers of an enumeration or set, by ordinal: kAlignNames[2] == "alBottom". The registry
// keeps the span, so the table must live as long as it (a constexpr array at namespace scope).
using IdentNames = std::span<const std::string_view>;

// The integer of an Int8/Int16/Int32 value; nothing for any other type.
std::optional<std::int32_t> IntegerOf(const PropertyValue& value);
// The number held by a 10-byte extended value (little-endian, as stored); infinities and NaN
// come out as themselves, values beyond double as infinities.
double ExtendedToDouble(const std::array<std::uint8_t, 10>& bytes);
// The ordinal of Ident among Names, ignoring case.
std::optional<int> IdentOrdinal(IdentNames names, std::string_view ident);

PropertyValue IntegerValue(std::int32_t value);
PropertyValue IdentValue(std::string ident);
PropertyValue BooleanValue(bool value);
PropertyValue StringValue(std::string text);
PropertyValue SetValue(IdentNames names, std::uint32_t bits);

// Whether a stored value says the same as a declared default: integers of any width compare by
// value, identifiers and set members ignoring case, sets whatever their order.
bool SameValue(const PropertyValue& a, const PropertyValue& b);

// A short description of a value's type for diagnostics ("an identifier").
std::string DescribeType(ValueType type);
