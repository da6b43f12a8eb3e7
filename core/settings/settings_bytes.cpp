#include "core/settings/settings_bytes.h"

#include <algorithm>

bool SettingsReader::Take(std::size_t count, std::string_view& taken) {
  if (bytes_.size() - offset_ < count) return false;
  taken = bytes_.substr(offset_, count);
  offset_ += count;
  return true;
}

bool SettingsReader::Byte(std::uint8_t& value) {
  std::string_view taken;
  if (!Take(1, taken)) return false;
  value = static_cast<std::uint8_t>(taken[0]);
  return true;
}

bool SettingsReader::Int16(std::int16_t& value) {
  std::string_view taken;
  if (!Take(2, taken)) return false;
  const auto lo = static_cast<std::uint8_t>(taken[0]);
  const auto hi = static_cast<std::uint8_t>(taken[1]);
  value = static_cast<std::int16_t>(static_cast<std::uint16_t>(lo | (hi << 8)));
  return true;
}

bool SettingsReader::UInt32(std::uint32_t& value) {
  std::string_view taken;
  if (!Take(4, taken)) return false;
  value = 0;
  for (int i = 3; i >= 0; --i)
    value = (value << 8) | static_cast<std::uint8_t>(taken[static_cast<std::size_t>(i)]);
  return true;
}

bool SettingsReader::Skip(std::size_t count) {
  std::string_view taken;
  return Take(count, taken);
}

bool SettingsReader::ShortString(std::string& value) {
  if (offset_ >= bytes_.size()) return false;
  const auto length = static_cast<std::uint8_t>(bytes_[offset_]);
  return FixedShortString(value, std::size_t{1} + length);
}

bool SettingsReader::FixedShortString(std::string& value, std::size_t width) {
  std::string_view taken;
  if (width == 0 || !Take(width, taken)) return false;
  const std::size_t length = std::min<std::size_t>(static_cast<std::uint8_t>(taken[0]), width - 1);
  value.assign(taken.substr(1, length));
  return true;
}

void AppendByte(std::string& out, std::uint8_t value) {
  out.push_back(static_cast<char>(value));
}

void AppendInt16(std::string& out, std::int16_t value) {
  const auto bits = static_cast<std::uint16_t>(value);
  AppendByte(out, static_cast<std::uint8_t>(bits & 0xFF));
  AppendByte(out, static_cast<std::uint8_t>(bits >> 8));
}

void AppendUInt32(std::string& out, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) AppendByte(out, static_cast<std::uint8_t>(value >> (8 * i)));
}

void AppendShortString(std::string& out, std::string_view text) {
  AppendFixedShortString(out, text, std::min<std::size_t>(text.size(), 255) + 1);
}

void AppendFixedShortString(std::string& out, std::string_view text, std::size_t width) {
  const std::size_t length = std::min({text.size(), std::size_t{255}, width - 1});
  AppendByte(out, static_cast<std::uint8_t>(length));
  out.append(text.substr(0, length));
  out.append(width - 1 - length, '\0');
}

bool ReadSettingsValue(SettingsReader& reader, StoredAs, std::size_t width, std::monostate&) {
  return reader.Skip(width);
}
bool ReadSettingsValue(SettingsReader& reader, StoredAs, std::size_t, std::uint8_t& value) {
  return reader.Byte(value);
}
bool ReadSettingsValue(SettingsReader& reader, StoredAs, std::size_t, std::int16_t& value) {
  return reader.Int16(value);
}
bool ReadSettingsValue(SettingsReader& reader, StoredAs, std::size_t, std::uint32_t& value) {
  return reader.UInt32(value);
}
bool ReadSettingsValue(SettingsReader& reader, StoredAs type, std::size_t width, std::string& value) {
  return type == StoredAs::FixedText ? reader.FixedShortString(value, width + 1) : reader.ShortString(value);
}

namespace {

constexpr std::size_t kMaxShortString = 255;

// A text the field cannot hold is stored empty rather than cut, so that a cut path never names
// some other file.
std::string_view Storable(std::string_view text) {
  return text.size() > kMaxShortString ? std::string_view() : text;
}

}  // namespace

void AppendSettingsValue(std::string& out, StoredAs, std::size_t width, std::monostate) {
  out.append(width, '\0');
}
void AppendSettingsValue(std::string& out, StoredAs, std::size_t, std::uint8_t value) {
  AppendByte(out, value);
}
void AppendSettingsValue(std::string& out, StoredAs, std::size_t, std::int16_t value) {
  AppendInt16(out, value);
}
void AppendSettingsValue(std::string& out, StoredAs, std::size_t, std::uint32_t value) {
  AppendUInt32(out, value);
}
void AppendSettingsValue(std::string& out, StoredAs type, std::size_t width, const std::string& value) {
  if (type == StoredAs::FixedText)
    AppendFixedShortString(out, Storable(value), width + 1);
  else
    AppendShortString(out, Storable(value));
}
