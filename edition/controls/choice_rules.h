// The choice lists of an edition window: the values a TMYCOMBO's items carry, and the block a
// TMYCOMBOINC shows for the window's part offset.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

// A stored item begins with its value in up to four hexadecimal digits ("0040Saw" is Saw with the
// value 64, "FFFFOff" is Off with -1: the value is signed 16-bit; an empty item is 0).
struct ComboItem {
  std::int32_t Value = 0;
  std::string Text;
  bool operator==(const ComboItem&) const = default;
};
// Nothing when the item's first characters are not hexadecimal digits.
std::optional<ComboItem> ParseComboItem(const std::string& stored);
// The first item carrying Value, or -1.
int ComboIndexOf(std::span<const std::int32_t> values, std::int32_t value);

// The item for a part offset: PartOffset div OffsetInc, or item 0 when OffsetInc is 0 or the
// quotient names no item; -1 without items.
int ComboIncIndex(std::int16_t partOffset, std::int16_t offsetInc, int itemCount);
// The part and group offset an item sets: ItemIndex x OffsetInc, taken to 16 bits.
std::int16_t ComboIncOffset(int itemIndex, std::int16_t offsetInc);
