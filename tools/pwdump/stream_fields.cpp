#include "tools/pwdump/stream_fields.h"

#include <algorithm>
#include <stdexcept>

#include "core/common/record_stream.h"
#include "core/common/short_strings.h"
#include "core/common/stream_values.h"
#include "platform/classlib/base/streams.h"

std::string DumpField(TStream& stream, DumpOutput& out, std::string_view name, FieldKind kind) {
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
      shown = std::to_string(c) + " " + DumpOutput::Quoted(value);
      break;
    }
    case FieldKind::Text:
      ReadShortString(stream, value);
      break;
  }
  if (shown.empty()) shown = kind == FieldKind::Text ? DumpOutput::Quoted(value) : value;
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

namespace {

FieldKind NumberKind(StoredAs type, unsigned width) {
  if (type == StoredAs::Char) return FieldKind::Char;
  const bool isSigned = type == StoredAs::Signed;
  switch (width) {
    case 1:
      if (!isSigned) return FieldKind::U8;
      break;
    case 2:
      return isSigned ? FieldKind::I16 : FieldKind::U16;
    case 4:
      return isSigned ? FieldKind::I32 : FieldKind::U32;
  }
  throw std::logic_error("no dump for a stored number of " + std::to_string(width) + " bytes");
}

}  // namespace

std::string DumpStoredField(TStream& stream, DumpOutput& out, std::string_view name, StoredAs type,
                            unsigned width) {
  switch (type) {
    case StoredAs::Text:
      return DumpField(stream, out, name, FieldKind::Text);
    case StoredAs::LongText:
    case StoredAs::FixedText: {
      const std::int64_t offset = stream.Position();
      std::string value;
      if (type == StoredAs::LongText)
        ReadLongText(stream, value, width);
      else
        ReadFixedText(stream, value, width);
      out.Field(offset, name, DumpOutput::Quoted(value));
      return value;
    }
    case StoredAs::Reserved:
      DumpRawBytes(stream, out, name, width);
      return {};
    case StoredAs::Block:
      throw std::logic_error("a nested block is printed by its record's dump");
    default:
      return DumpField(stream, out, name, NumberKind(type, width));
  }
}
