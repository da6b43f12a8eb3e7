// Name <-> value tables of the identifiers a stored form may use for one property type (colours,
// cursors, pen and brush styles...). Each type has its own table: the same name can mean different
// things for different property types.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

struct IdentEntry {
  const char* name;
  std::int32_t value;
};

// Found ignoring case; nullopt when the table has no such name.
std::optional<std::int32_t> IdentToValue(std::span<const IdentEntry> table, std::string_view name);
// The first name with that value; nullopt when none.
std::optional<std::string> ValueToIdent(std::span<const IdentEntry> table, std::int32_t value);
