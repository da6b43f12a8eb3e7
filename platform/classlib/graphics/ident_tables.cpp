/*
 * Looks up identifiers and values by walking a table in order, so among duplicates the first entry
 * wins in both directions.
 */
#include "platform/classlib/graphics/ident_tables.h"

#include "platform/classlib/base/text.h"

std::optional<std::int32_t> IdentToValue(std::span<const IdentEntry> table, std::string_view name) {
  for (const IdentEntry& entry : table)
    if (SameText(entry.name, name)) return entry.value;
  return std::nullopt;
}

std::optional<std::string> ValueToIdent(std::span<const IdentEntry> table, std::int32_t value) {
  for (const IdentEntry& entry : table)
    if (entry.value == value) return std::string(entry.name);
  return std::nullopt;
}
