// Short strings (a length byte, then that many characters) and hexadecimal text on streams.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

class TStream;

// Reads a length byte and that many characters. The whole stored text is consumed, so the stream
// stays in step, but Dest keeps at most maxLength characters. A stream that ends early raises
// EReadError naming the byte offset and leaves Dest unchanged.
void ReadShortString(TStream& stream, std::string& dest, std::size_t maxLength = 255);
// Writes the length byte and the characters; a text above 255 characters raises ERangeError.
void WriteShortString(TStream& stream, std::string_view text);
// Writes the bytes that pairs of hexadecimal digits (either case) denote. An odd digit count or a
// character that is not a hexadecimal digit raises EConvertError before anything is written.
void WriteHexString(TStream& stream, std::string_view hexText);
