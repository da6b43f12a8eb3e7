// Little-endian integers on streams. A short read raises EReadError naming the byte offset where
// the value should have started, so readers of outside files can say where a file ends early.
#pragma once

#include <cstdint>
#include <string>

class TStream;

void ReadExact(TStream& stream, void* buffer, std::int64_t count);
void SkipBytes(TStream& stream, std::int64_t count);

std::uint8_t ReadU8(TStream& stream);
std::uint16_t ReadU16(TStream& stream);
std::int16_t ReadI16(TStream& stream);
std::uint32_t ReadU32(TStream& stream);
std::int32_t ReadI32(TStream& stream);

void WriteU8(TStream& stream, std::uint8_t value);
void WriteU16(TStream& stream, std::uint16_t value);
void WriteI16(TStream& stream, std::int16_t value);
void WriteU32(TStream& stream, std::uint32_t value);
void WriteI32(TStream& stream, std::int32_t value);
void WriteZeros(TStream& stream, std::int64_t count);
