// Little-endian fields of the settings file, read from and appended to byte strings. A read that
// would pass the end takes nothing and returns false, so a cut file leaves the field as it was.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "core/common/record_fields.h"

class SettingsReader {
 public:
  explicit SettingsReader(std::string_view bytes) : bytes_(bytes) {}

  bool Byte(std::uint8_t& value);
  bool Int16(std::int16_t& value);
  bool UInt32(std::uint32_t& value);
  bool Skip(std::size_t count);
  // A length byte and that many characters.
  bool ShortString(std::string& value);
  // A length byte and Width - 1 character positions of which only the first length are used.
  bool FixedShortString(std::string& value, std::size_t width);
  // The bytes from here to the end.
  std::string_view Rest() const { return bytes_.substr(offset_); }

  std::size_t Offset() const { return offset_; }

 private:
  bool Take(std::size_t count, std::string_view& taken);
  std::string_view bytes_;
  std::size_t offset_ = 0;
};

void AppendByte(std::string& out, std::uint8_t value);
void AppendInt16(std::string& out, std::int16_t value);
void AppendUInt32(std::string& out, std::uint32_t value);
// Texts above 255 characters cannot be stored; callers decide what to store instead.
void AppendShortString(std::string& out, std::string_view text);
// The length byte, the text and zeros up to Width bytes in all.
void AppendFixedShortString(std::string& out, std::string_view text, std::size_t width);

// One value of a row of a record's table (record_fields.h), for the walks over the settings file.
// Reading gives false when the field is cut, and the value then keeps what it held; a value that
// no member keeps is skipped or written as zeros, a text above 255 characters is written empty.
bool ReadSettingsValue(SettingsReader& reader, StoredAs type, std::size_t width, std::monostate&);
bool ReadSettingsValue(SettingsReader& reader, StoredAs type, std::size_t width, std::uint8_t& value);
bool ReadSettingsValue(SettingsReader& reader, StoredAs type, std::size_t width, std::int16_t& value);
bool ReadSettingsValue(SettingsReader& reader, StoredAs type, std::size_t width, std::uint32_t& value);
bool ReadSettingsValue(SettingsReader& reader, StoredAs type, std::size_t width, std::string& value);
void AppendSettingsValue(std::string& out, StoredAs type, std::size_t width, std::monostate);
void AppendSettingsValue(std::string& out, StoredAs type, std::size_t width, std::uint8_t value);
void AppendSettingsValue(std::string& out, StoredAs type, std::size_t width, std::int16_t value);
void AppendSettingsValue(std::string& out, StoredAs type, std::size_t width, std::uint32_t value);
void AppendSettingsValue(std::string& out, StoredAs type, std::size_t width, const std::string& value);
