#include "core/common/stream_values.h"

#include <vector>

#include "platform/classlib/base/exceptions.h"
#include "platform/classlib/base/streams.h"

void ReadExact(TStream& stream, void* buffer, std::int64_t count) {
  if (count <= 0) return;
  const std::int64_t start = stream.Position();
  if (stream.Read(buffer, count) != count) {
    stream.SetPosition(start);
    throw EReadError("Unexpected end of file at byte offset " + std::to_string(start));
  }
}

void SkipBytes(TStream& stream, std::int64_t count) {
  std::vector<std::uint8_t> skipped(static_cast<size_t>(count > 0 ? count : 0));
  ReadExact(stream, skipped.data(), count);
}

namespace {

template <class T>
T ReadLittleEndian(TStream& stream) {
  std::uint8_t bytes[sizeof(T)];
  ReadExact(stream, bytes, sizeof(T));
  std::uint32_t value = 0;
  for (size_t i = sizeof(T); i-- > 0;) value = (value << 8) | bytes[i];
  return static_cast<T>(value);
}

template <class T>
void WriteLittleEndian(TStream& stream, T value) {
  std::uint8_t bytes[sizeof(T)];
  auto bits = static_cast<std::uint32_t>(value);
  for (size_t i = 0; i < sizeof(T); ++i, bits >>= 8) bytes[i] = static_cast<std::uint8_t>(bits & 0xFF);
  stream.WriteBuffer(bytes, sizeof(T));
}

}  // namespace

std::uint8_t ReadU8(TStream& stream) {
  return ReadLittleEndian<std::uint8_t>(stream);
}
std::uint16_t ReadU16(TStream& stream) {
  return ReadLittleEndian<std::uint16_t>(stream);
}
std::int16_t ReadI16(TStream& stream) {
  return ReadLittleEndian<std::int16_t>(stream);
}
std::uint32_t ReadU32(TStream& stream) {
  return ReadLittleEndian<std::uint32_t>(stream);
}
std::int32_t ReadI32(TStream& stream) {
  return ReadLittleEndian<std::int32_t>(stream);
}

void WriteU8(TStream& stream, std::uint8_t value) {
  WriteLittleEndian(stream, value);
}
void WriteU16(TStream& stream, std::uint16_t value) {
  WriteLittleEndian(stream, value);
}
void WriteI16(TStream& stream, std::int16_t value) {
  WriteLittleEndian(stream, value);
}
void WriteU32(TStream& stream, std::uint32_t value) {
  WriteLittleEndian(stream, value);
}
void WriteI32(TStream& stream, std::int32_t value) {
  WriteLittleEndian(stream, value);
}

void WriteZeros(TStream& stream, std::int64_t count) {
  std::vector<std::uint8_t> zeros(static_cast<size_t>(count > 0 ? count : 0));
  stream.WriteBuffer(zeros.data(), count);
}
