/*
 * Renders the tree into one growing string, depth first. Object writes a heading line, the
 * properties, the children one level deeper and the closing line. Value picks the spelling by type
 * and recurses through List; it starts on the current line and leaves the line break after it to
 * its caller. The property name travels down with the values so that an error can say where the
 * value was.
 */
#include "platform/classlib/streaming/component_text_writer.h"

#include <cstddef>
#include <cstdint>
#include <optional>

#include "platform/classlib/base/exceptions.h"
#include "platform/classlib/streaming/extended_decimal.h"

namespace {

// Two digits for each byte make lines of 64 digits plus the indent.
constexpr std::size_t kHexBytesPerLine = 32;

// Bytes above 0x7F count as plain and are copied unchanged; only control characters and 0x7F
// become numeric codes.
bool IsPlain(unsigned char c) {
  return c >= ' ' && c != 0x7F;
}

std::string Quoted(const std::string& text) {
  // The loop would produce nothing for empty text, leaving the property without a value to parse.
  if (text.empty()) return "''";
  std::string out;
  bool open = false;
  for (char c : text) {
    unsigned char byte = static_cast<unsigned char>(c);
    // A quote is written whenever the text changes between plain and coded bytes, so a, CR, LF, b
    // becomes 'a'#13#10'b'. From here on, open tells which kind the current byte is.
    if (IsPlain(byte) != open) {
      out += '\'';
      open = !open;
    }
    // A quote inside plain text is doubled, which the lexer turns back into one.
    if (!open)
      out += "#" + std::to_string(byte);
    else
      out += c == '\'' ? std::string("''") : std::string(1, c);
  }
  if (open) out += '\'';
  return out;
}

class TextWriter {
 public:
  std::string Text(const ComponentRecord& root) {
    Object(root, 0);
    return std::move(out_);
  }

 private:
  void Indent(int level) { out_.append(static_cast<std::size_t>(2 * level), ' '); }

  static const char* Keyword(std::uint8_t prefix) {
    if (prefix & kInheritedFlag) return "inherited";
    if (prefix & kInlineFlag) return "inline";
    return "object";
  }

  void Object(const ComponentRecord& record, int level) {
    Indent(level);
    out_ += Keyword(record.prefix);
    out_ += ' ';
    // Without a name only the class is written, and the parser reads a lone name as the class.
    if (!record.name.empty()) out_ += record.name + ": ";
    out_ += record.className;
    if (record.prefix & kChildPositionFlag) out_ += " [" + std::to_string(record.childPosition.integer) + "]";
    out_ += '\n';
    for (const PropertyRecord& property : record.properties) {
      Indent(level + 1);
      out_ += property.name + " = ";
      // The level matters only to lists and binary data, which indent their own lines one step
      // below it.
      Value(property.value, level + 1, property.name);
      out_ += '\n';
    }
    for (const ComponentRecord& child : record.children) Object(child, level + 1);
    Indent(level);
    out_ += "end\n";
  }

  void Value(const PropertyValue& value, int level, const std::string& property) {
    switch (value.type) {
      case ValueType::Null:
        out_ += "nil";
        return;
      case ValueType::List:
        return List(value, level, property);
      case ValueType::Int8:
      case ValueType::Int16:
      case ValueType::Int32:
        out_ += std::to_string(value.integer);
        return;
      case ValueType::Extended:
        return Extended(value, property);
      case ValueType::String:
        out_ += Quoted(value.text);
        return;
      case ValueType::Ident:
        out_ += value.text;
        return;
      case ValueType::False:
        out_ += "False";
        return;
      case ValueType::True:
        out_ += "True";
        return;
      case ValueType::Binary:
        return Binary(value, level);
      case ValueType::Set:
        return Set(value);
    }
  }

  void Extended(const PropertyValue& value, const std::string& property) {
    std::optional<std::string> text = ExtendedToDecimal(value.extended);
    // For an item in a list this is the name of the property holding the list, as items have none.
    if (!text) throw EWriteError("The extended value of " + property + " is not a finite number");
    out_ += *text;
  }

  void List(const PropertyValue& value, int level, const std::string& property) {
    out_ += '(';
    for (const PropertyValue& item : value.list) {
      // The line break also keeps neighbours apart: the strings a and b written side by side would
      // be 'a''b', which reads back as one string with a quote in it. An empty list is written as
      // ().
      out_ += '\n';
      Indent(level + 1);
      Value(item, level + 1, property);
    }
    out_ += ')';
  }

  void Binary(const PropertyValue& value, int level) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    out_ += '{';
    for (std::size_t i = 0; i < value.binary.size(); ++i) {
      // True for the first byte as well, so the digits start on a line of their own. 70 bytes fill
      // lines of 32, 32 and 6, and empty data gives {}.
      if (i % kHexBytesPerLine == 0) {
        out_ += '\n';
        Indent(level + 1);
      }
      // High half first, the order HexData pairs them in: 65 is written as 41.
      out_ += kHex[value.binary[i] >> 4];
      out_ += kHex[value.binary[i] & 0x0F];
    }
    out_ += '}';
  }

  void Set(const PropertyValue& value) {
    out_ += '[';
    for (std::size_t i = 0; i < value.set.size(); ++i) out_ += (i ? ", " : "") + value.set[i];
    out_ += ']';
  }

  std::string out_;
};

}  // namespace

std::string ComponentToText(const ComponentRecord& root) {
  return TextWriter().Text(root);
}
