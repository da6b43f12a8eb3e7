// Reading and writing a record on a stream by walking its table of fields (record_fields.h). The
// walk moves each value straight between the stream and its member, with no buffer of its own.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "core/common/record_fields.h"
#include "core/common/short_strings.h"

class TStream;

// A stored number of the given kind and width (1, 2 or 4 bytes), widened to 64 bits.
std::int64_t ReadStoredNumber(TStream& stream, StoredAs type, unsigned width);
// The low Width bytes of Value.
void WriteStoredNumber(TStream& stream, unsigned width, std::int64_t value);
// Reads Count bytes and drops them.
void SkipStoredBytes(TStream& stream, unsigned count);
// A length byte and Width character positions.
void ReadFixedText(TStream& stream, std::string& dest, unsigned width);
// A 16-bit length and that many characters, of which Dest keeps maxLength at most.
void ReadLongText(TStream& stream, std::string& dest, std::size_t maxLength);
// A text that no member keeps: read and dropped, or written empty.
void SkipStoredText(TStream& stream, StoredAs type, unsigned width);
void WriteEmptyText(TStream& stream, StoredAs type, unsigned width);
// Raises ERangeError naming the field when Text is longer than Width.
void WriteFixedText(TStream& stream, std::string_view fieldName, std::string_view text, unsigned width);
// Raises ERangeError for a text above 65535 characters.
void WriteLongText(TStream& stream, std::string_view text);

template <class Field, class T>
void ReadStoredValue(TStream& stream, const Field& field, T& value) {
  if constexpr (std::is_same_v<T, std::monostate>) {
    if (IsText(field.Type))
      SkipStoredText(stream, field.Type, field.Width);
    else
      SkipStoredBytes(stream, field.Width);
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (field.Type == StoredAs::FixedText)
      ReadFixedText(stream, value, field.Width);
    else if (field.Type == StoredAs::LongText)
      ReadLongText(stream, value, field.Width);
    else
      ReadShortString(stream, value, field.Width);
  } else {
    static_assert(std::is_integral_v<T>, "a stream record holds numbers and texts");
    value = static_cast<T>(ReadStoredNumber(stream, field.Type, field.Width));
  }
}

template <class Field, class T>
void WriteStoredValue(TStream& stream, const Field& field, const T& value) {
  if constexpr (std::is_same_v<T, std::monostate>) {
    if (IsText(field.Type))
      WriteEmptyText(stream, field.Type, field.Width);
    else
      for (unsigned i = 0; i < field.Width; ++i) WriteStoredNumber(stream, 1, 0);
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (field.Type == StoredAs::FixedText)
      WriteFixedText(stream, field.Name, value, field.Width);
    else if (field.Type == StoredAs::LongText)
      WriteLongText(stream, value);
    else
      WriteShortString(stream, value);
  } else {
    static_assert(std::is_integral_v<T>, "a stream record holds numbers and texts");
    const bool zeroExtend = field.Type != StoredAs::Signed;
    WriteStoredNumber(stream, field.Width,
                      zeroExtend ? static_cast<std::int64_t>(static_cast<std::make_unsigned_t<T>>(value))
                                 : static_cast<std::int64_t>(value));
  }
}

// Reads every row in order. A row the layout does not store takes its default and reads nothing;
// one it stores but does not keep is read and then set to its default.
template <class Record, class Fields, class Layout>
void ReadRecordFields(TStream& stream, Record& record, const Fields& fields, const Layout& layout) {
  for (const auto& field : fields) {
    if (IsStored(field, layout))
      VisitStoredValue(record, field, [&](auto& value) { ReadStoredValue(stream, field, value); });
    if (!IsKept(field, layout)) SetToDefault(record, field);
  }
}

// Writes every row the layout stores, in order.
template <class Record, class Fields, class Layout>
void WriteRecordFields(TStream& stream, const Record& record, const Fields& fields, const Layout& layout) {
  for (const auto& field : fields)
    if (IsStored(field, layout))
      VisitStoredValue(record, field, [&](const auto& value) { WriteStoredValue(stream, field, value); });
}
