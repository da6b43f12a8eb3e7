/*
 * Reads single fields or raw runs from a stream and prints each with the offset where it began.
 * DumpField reads by kind, prints a display form and returns the plain value, so a caller can
 * branch on it. Output follows a successful read, so a field cut short by the end of the file gets
 * no line of its own.
 */
#include "tools/pwdump/stream_fields.h"

#include <algorithm>
#include <vector>

#include "core/common/short_strings.h"
#include "core/common/stream_values.h"
#include "platform/classlib/base/streams.h"

namespace {

// A length byte and Size - 1 character positions, of which only the first Length are the text.
std::string ReadFixedText(TStream& stream, int size) {
  std::vector<char> field(static_cast<size_t>(size));
  // Takes all the positions whatever the text's length, leaving the stream at the next field.
  ReadExact(stream, field.data(), size);
  // The length byte can exceed the room: 200 in a 32-byte field is cut to 31. With 256 bytes the
  // limit is 255, which a byte cannot pass.
  const int length = std::min<int>(static_cast<unsigned char>(field[0]), size - 1);
  return std::string(field.data() + 1, static_cast<size_t>(length));
}

}  // namespace

std::string DumpField(TStream& stream, DumpOutput& out, std::string_view name, FieldKind kind) {
  // Must come before the read, which moves the position.
  const std::int64_t offset = stream.Position();
  std::string value;
  std::string shown;
  switch (kind) {
    case FieldKind::U8:
      value = std::to_string(ReadU8(stream));
      break;
    case FieldKind::U16:
      value = std::to_string(ReadU16(stream));
      break;
    case FieldKind::I16:
      value = std::to_string(ReadI16(stream));
      break;
    case FieldKind::U32:
      value = std::to_string(ReadU32(stream));
      break;
    case FieldKind::I32:
      value = std::to_string(ReadI32(stream));
      break;
    case FieldKind::Char: {
      const std::uint8_t c = ReadU8(stream);
      value = std::string(1, static_cast<char>(c));
      // Shows code and character together, so byte 69 prints as 69 "E" while E alone is returned.
      shown = std::to_string(c) + " " + DumpOutput::Quoted(value);
      break;
    }
    case FieldKind::Text:
      ReadShortString(stream, value);
      break;
    case FieldKind::FixedText32:
      value = ReadFixedText(stream, 32);
      break;
    case FieldKind::FixedText256:
      value = ReadFixedText(stream, 256);
      break;
  }
  const bool isText =
      kind == FieldKind::Text || kind == FieldKind::FixedText32 || kind == FieldKind::FixedText256;
  // Only Char has set its own display form by now; texts are quoted and numbers printed as they
  // are.
  if (shown.empty()) shown = isText ? DumpOutput::Quoted(value) : value;
  out.Field(offset, name, shown);
  return value;
}

void DumpRawBytes(TStream& stream, DumpOutput& out, std::string_view name, std::int64_t count) {
  std::int64_t done = 0;
  while (done < count) {
    const std::int64_t offset = stream.Position();
    // The last line takes what is left: 40 bytes print as 16, 16 and 8, each with its own offset.
    const std::int64_t chunk = std::min<std::int64_t>(16, count - done);
    std::string bytes(static_cast<size_t>(chunk), '\0');
    ReadExact(stream, bytes.data(), chunk);
    out.Field(offset, name, DumpOutput::Hex(bytes));
    done += chunk;
  }
  // The loop prints nothing for a count of 0, so this line keeps the empty field visible.
  if (count == 0) out.Field(stream.Position(), name, "(none)");
}
