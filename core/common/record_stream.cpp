#include "core/common/record_stream.h"

#include <algorithm>

#include "core/common/stream_values.h"
#include "platform/classlib/base/exceptions.h"
#include "platform/classlib/base/streams.h"

std::int64_t ReadStoredNumber(TStream& stream, StoredAs type, unsigned width) {
  const bool isSigned = type == StoredAs::Signed;
  switch (width) {
    case 1: {
      const std::uint8_t byte = ReadU8(stream);
      return isSigned ? static_cast<std::int8_t>(byte) : byte;
    }
    case 2:
      return isSigned ? ReadI16(stream) : ReadU16(stream);
    case 4:
      return isSigned ? ReadI32(stream) : static_cast<std::int64_t>(ReadU32(stream));
  }
  throw ERangeError("A stored number of " + std::to_string(width) + " bytes is unknown");
}

void WriteStoredNumber(TStream& stream, unsigned width, std::int64_t value) {
  switch (width) {
    case 1:
      WriteU8(stream, static_cast<std::uint8_t>(value));
      return;
    case 2:
      WriteU16(stream, static_cast<std::uint16_t>(value));
      return;
    case 4:
      WriteU32(stream, static_cast<std::uint32_t>(value));
      return;
  }
  throw ERangeError("A stored number of " + std::to_string(width) + " bytes is unknown");
}

void SkipStoredBytes(TStream& stream, unsigned count) {
  const std::int64_t start = stream.Position();
  std::uint8_t skipped[64];
  try {
    while (count > 0) {
      const unsigned chunk = std::min<unsigned>(count, sizeof skipped);
      ReadExact(stream, skipped, chunk);
      count -= chunk;
    }
  } catch (const EReadError&) {
    // Named, as every short read is, by where the skipped bytes start.
    stream.SetPosition(start);
    throw EReadError("Unexpected end of file at byte offset " + std::to_string(start));
  }
}

void ReadFixedText(TStream& stream, std::string& dest, unsigned width) {
  std::uint8_t field[256];
  const unsigned size = std::min<unsigned>(width, 255) + 1;
  ReadExact(stream, field, size);
  dest.assign(reinterpret_cast<const char*>(field + 1), std::min<unsigned>(field[0], size - 1));
}

void WriteFixedText(TStream& stream, std::string_view fieldName, std::string_view text, unsigned width) {
  if (text.size() > width)
    throw ERangeError(std::string(fieldName) + " '" + std::string(text) + "' is longer than " +
                      std::to_string(width) + " characters");
  std::uint8_t field[256] = {};
  const unsigned size = std::min<unsigned>(width, 255) + 1;
  field[0] = static_cast<std::uint8_t>(text.size());
  std::copy(text.begin(), text.end(), field + 1);
  stream.WriteBuffer(field, size);
}

void ReadLongText(TStream& stream, std::string& dest, std::size_t maxLength) {
  const std::uint16_t length = ReadU16(stream);
  std::string stored(length, '\0');
  ReadExact(stream, stored.data(), length);
  if (stored.size() > maxLength) stored.resize(maxLength);
  dest = std::move(stored);
}

void WriteLongText(TStream& stream, std::string_view text) {
  if (text.size() > 0xFFFF)
    throw ERangeError("Text of " + std::to_string(text.size()) + " characters is too long");
  WriteU16(stream, static_cast<std::uint16_t>(text.size()));
  stream.WriteBuffer(text.data(), static_cast<std::int64_t>(text.size()));
}

void SkipStoredText(TStream& stream, StoredAs type, unsigned width) {
  if (type == StoredAs::FixedText) {
    SkipStoredBytes(stream, width + 1);
    return;
  }
  if (type == StoredAs::LongText) {
    SkipStoredBytes(stream, ReadU16(stream));
    return;
  }
  std::string dropped;
  ReadShortString(stream, dropped);
}

void WriteEmptyText(TStream& stream, StoredAs type, unsigned width) {
  const unsigned size = type == StoredAs::FixedText ? width + 1 : type == StoredAs::LongText ? 2 : 1;
  for (unsigned i = 0; i < size; ++i) WriteStoredNumber(stream, 1, 0);
}
