// A binary record written down once: one row per stored value, in file order, which the record's
// reader, writer, the bank-type compiler and the dump tool all walk. A row names the field, says
// how the file stores it and which member of the record keeps it; the walkers only know how to move
// each kind of stored value, never which fields a record has.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <variant>

enum class StoredAs : std::uint8_t {
  Unsigned,   // little-endian, Width bytes: the member's bits, zero-extended
  Signed,     // little-endian, Width bytes, two's complement
  Char,       // one byte holding a character
  Text,       // a length byte and that many characters, of which the member keeps Width at most
  LongText,   // the same with a 16-bit length
  FixedText,  // a length byte and Width character positions, of which the first length are the text
  Reserved,   // Width bytes of no meaning: written as zeros, skipped on reading
  Block,      // a nested block that its member's own reader and writer move
};

// Member: a std::variant of the record's member pointers, with std::monostate for a value that no
// member keeps (read and dropped; written as zeros, or as an empty text). Layout: what the record's
// version text says is stored (a struct of flags).
template <class Member, class Layout>
struct RecordField {
  std::string_view Name;
  StoredAs Type;
  std::uint16_t Width;  // bytes; for a text, the most characters it holds
  Member Target;
  std::uint8_t Element = 0;          // which element, for a member that is an array
  bool Layout::*StoredIf = nullptr;  // nullptr: every version stores the field
  bool Layout::*KeptIf = nullptr;    // nullptr: kept whenever stored; else reset to Default unless set
  std::int32_t Default = 0;          // what a version that does not store or keep the field gives
};

inline bool IsText(StoredAs type) {
  return type == StoredAs::Text || type == StoredAs::LongText || type == StoredAs::FixedText;
}

// The layout of a record that every version stores alike.
struct SameInEveryVersion {};

template <class Field, class Layout>
bool IsStored(const Field& field, const Layout& layout) {
  return !field.StoredIf || layout.*field.StoredIf;
}
template <class Field, class Layout>
bool IsKept(const Field& field, const Layout& layout) {
  return IsStored(field, layout) && (!field.KeptIf || layout.*field.KeptIf);
}

template <class T>
struct IsStdArray : std::false_type {};
template <class T, std::size_t N>
struct IsStdArray<std::array<T, N>> : std::true_type {};

template <class MemberPointer>
struct MemberOf;
template <class T, class Record>
struct MemberOf<T Record::*> {
  using Type = T;
};

// True when the row stores one element of an array member.
template <class Field>
bool IsArrayElement(const Field& field) {
  return std::visit(
      [](auto member) {
        if constexpr (std::is_same_v<decltype(member), std::monostate>)
          return false;
        else
          return IsStdArray<typename MemberOf<decltype(member)>::Type>::value;
      },
      field.Target);
}

// Calls Visit with a reference to the value the row stores: the member, its element for an array
// member, or a std::monostate when no member keeps it. Record may be const.
template <class Record, class Field, class Visitor>
void VisitStoredValue(Record& record, const Field& field, Visitor&& visit) {
  std::visit(
      [&](auto member) {
        if constexpr (std::is_same_v<decltype(member), std::monostate>) {
          visit(member);
        } else {
          auto& value = record.*member;
          if constexpr (IsStdArray<std::remove_cvref_t<decltype(value)>>::value)
            visit(value[field.Element]);
          else
            visit(value);
        }
      },
      field.Target);
}

// Gives a numeric member the value of a version that does not keep the field.
template <class Record, class Field>
void SetToDefault(Record& record, const Field& field) {
  VisitStoredValue(record, field, [&](auto& value) {
    using T = std::remove_cvref_t<decltype(value)>;
    if constexpr (std::is_integral_v<T>) value = static_cast<T>(field.Default);
  });
}
