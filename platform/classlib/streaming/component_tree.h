// The generic tree of a component stream: what a stored form layout says, before any object exists.
// The binary reader and the text-form reader both produce it; the writer and the object builder
// consume it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

enum class ValueType : std::uint8_t {
  Null = 0,
  List = 1,
  Int8 = 2,
  Int16 = 3,
  Int32 = 4,
  Extended = 5,
  String = 6,
  Ident = 7,
  False = 8,
  True = 9,
  Binary = 10,
  Set = 11,
};

constexpr bool IsIntegerType(ValueType type) {
  return type == ValueType::Int8 || type == ValueType::Int16 || type == ValueType::Int32;
}

// The filer-flag byte a record may start with: 0xF0 plus these flags.
inline constexpr std::uint8_t kPrefixBase = 0xF0;
inline constexpr std::uint8_t kInheritedFlag = 0x01;
inline constexpr std::uint8_t kChildPositionFlag = 0x02;  // the child's position follows the byte
inline constexpr std::uint8_t kInlineFlag = 0x04;
// A byte of 0xF0..0xF7 where a record starts is its prefix (so no class name may be that long).
constexpr bool IsPrefixByte(std::size_t byte) {
  return (byte & 0xF8) == kPrefixBase;
}

struct PropertyValue {
  ValueType type = ValueType::Null;
  std::int32_t integer = 0;                 // Int8, Int16, Int32 (as read, sign-extended)
  std::array<std::uint8_t, 10> extended{};  // Extended: the 80-bit value's bytes, little-endian
  std::string text;                         // String, Ident (Windows-1252 bytes)
  std::vector<std::uint8_t> binary;         // Binary
  std::vector<std::string> set;             // Set: element identifiers in stream order
  std::vector<PropertyValue> list;          // List: the items
  std::size_t offset = 0;                   // byte offset of the value's type byte

  bool operator==(const PropertyValue&) const = default;
};

struct PropertyRecord {
  std::string name;  // may be a dotted path: "Font.Name", "Items.Strings"
  PropertyValue value;
  std::size_t offset = 0;  // byte offset of the name's length byte

  bool operator==(const PropertyRecord&) const = default;
};

struct ComponentRecord {
  std::uint8_t prefix = 0;  // a tolerated 0xF0..0xF7 filer-flag byte before the class name, 0 if none
  // With prefix bit 0x02 an integer (the child's position among its siblings) follows the prefix
  // byte; it is kept as stored so the writer can reproduce it. Null otherwise.
  PropertyValue childPosition;
  std::string className;
  std::string name;
  std::vector<PropertyRecord> properties;  // in stream order
  std::vector<ComponentRecord> children;   // in stream order
  std::size_t offset = 0;                  // byte offset of the record (its prefix or class name)

  // Offsets take no part in equality, so trees from the text form compare with binary ones.
  bool operator==(const ComponentRecord& other) const;
};
