#include "core/common/short_strings.h"

#include <cstdint>
#include <vector>

#include "core/common/hex_digits.h"
#include "core/common/stream_values.h"
#include "platform/classlib/base/exceptions.h"
#include "platform/classlib/base/streams.h"

void ReadShortString(TStream& stream, std::string& dest, std::size_t maxLength) {
  const std::int64_t start = stream.Position();
  const std::uint8_t length = ReadU8(stream);
  std::string stored(length, '\0');
  try {
    ReadExact(stream, stored.data(), length);
  } catch (const EReadError&) {
    stream.SetPosition(start);
    throw EReadError("Text of " + std::to_string(length) + " characters at byte offset " +
                     std::to_string(start) + " runs past the end of the file");
  }
  if (stored.size() > maxLength) stored.resize(maxLength);
  dest = std::move(stored);
}

void WriteShortString(TStream& stream, std::string_view text) {
  if (text.size() > 255)
    throw ERangeError("Text of " + std::to_string(text.size()) + " characters is too long");
  const auto length = static_cast<std::uint8_t>(text.size());
  stream.WriteBuffer(&length, 1);
  stream.WriteBuffer(text.data(), static_cast<std::int64_t>(text.size()));
}

void WriteHexString(TStream& stream, std::string_view hexText) {
  if (hexText.size() % 2 != 0)
    throw EConvertError("'" + std::string(hexText) + "' is not a valid hexadecimal text: odd digit count");
  std::vector<std::uint8_t> bytes;
  bytes.reserve(hexText.size() / 2);
  const std::size_t bad = AppendHexPairs(hexText, bytes);
  if (bad != std::string_view::npos)
    throw EConvertError("'" + std::string(hexText.substr(bad, 2)) + "' is not a valid integer value");
  stream.WriteBuffer(bytes.data(), static_cast<std::int64_t>(bytes.size()));
}
