/*
 * Compares two trees by content. The record comparison checks its own fields, sends properties and
 * values through the helpers and recurses into the children. The helpers are needed because the
 * default comparisons of values and properties include the offsets.
 */
#include "platform/classlib/streaming/component_tree.h"

#include <algorithm>

namespace {

// Declared ahead because this function and the list comparison call each other.
bool SameValueExactly(const PropertyValue& a, const PropertyValue& b);

bool SameValuesExactly(const std::vector<PropertyValue>& a, const std::vector<PropertyValue>& b) {
  // Given both ends, std::equal also compares the lengths, so a list that merely begins like the
  // other is different.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), SameValueExactly);
}

// Everything but the offsets, recursively through lists.
bool SameValueExactly(const PropertyValue& a, const PropertyValue& b) {
  return a.type == b.type && a.integer == b.integer && a.extended == b.extended && a.text == b.text &&
         a.binary == b.binary && a.set == b.set && SameValuesExactly(a.list, b.list);
}

bool SamePropertyExactly(const PropertyRecord& a, const PropertyRecord& b) {
  return a.name == b.name && SameValueExactly(a.value, b.value);
}

}  // namespace

bool ComponentRecord::operator==(const ComponentRecord& other) const {
  return prefix == other.prefix && SameValueExactly(childPosition, other.childPosition) &&
         className == other.className && name == other.name &&
         std::equal(properties.begin(), properties.end(), other.properties.begin(), other.properties.end(),
                    SamePropertyExactly) &&
         children == other.children;
}
