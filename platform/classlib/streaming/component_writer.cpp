/*
 * Encodes a tree into a byte buffer and passes it to the stream in a single call, so a refused
 * tree leaves the stream untouched. Record writes the names, the properties and a zero, then the
 * children and a zero, calling itself for each child; Value writes a type byte and the data
 * belonging to it. Checks along the way throw on content the reader would take for something else,
 * such as an empty name where a zero marks the end.
 */
#include "platform/classlib/streaming/component_writer.h"

#include <cstddef>
#include <iterator>
#include <limits>
#include <string>
#include <string_view>

#include "platform/classlib/base/exceptions.h"

namespace {

[[noreturn]] void Refuse(const std::string& problem) {
  throw EWriteError("Cannot write component stream: " + problem);
}

bool FitsType(ValueType type, std::int32_t value) {
  switch (type) {
    case ValueType::Int8:
      return value >= -128 && value <= 127;
    case ValueType::Int16:
      return value >= -32768 && value <= 32767;
    // Int32 needs no test, as the value is already 32 bits wide.
    default:
      return true;
  }
}

class TreeWriter {
 public:
  std::vector<std::uint8_t> Stream(const ComponentRecord& root) {
    // The string view leaves out the literal's closing zero; passed as a plain array, the literal
    // would add five bytes.
    Raw(std::string_view("TPF0"));
    Record(root);
    return std::move(bytes_);
  }

 private:
  void Byte(std::uint8_t byte) { bytes_.push_back(byte); }
  template <typename Bytes>
  void Raw(const Bytes& bytes) {
    bytes_.insert(bytes_.end(), std::begin(bytes), std::end(bytes));
  }

  void LittleEndian(std::uint32_t value, int size) {
    // Low byte first: 300 in two bytes is 2C 01, and -2 converted to unsigned gives FE FF.
    for (int i = 0; i < size; ++i) Byte(static_cast<std::uint8_t>(value >> (8 * i)));
  }

  void ShortString(std::string_view text, const char* what) {
    // The length has one byte to fit in; without this check the cast below would cut 256 to 0. The
    // message quotes only the first 32 bytes.
    if (text.size() > 255)
      Refuse(std::string(what) + " \"" + std::string(text.substr(0, 32)) + "...\" is longer than 255 bytes");
    Byte(static_cast<std::uint8_t>(text.size()));
    Raw(text);
  }

  void Record(const ComponentRecord& record) {
    // Zero stands for no prefix. With a prefix in front, the reader takes the following length
    // byte as it is, so only unprefixed records must avoid class names of 240 to 247 characters.
    if (record.prefix != 0) {
      if (!IsPrefixByte(record.prefix))
        Refuse("prefix byte " + std::to_string(record.prefix) + " is not 0xF0..0xF7");
      Byte(record.prefix);
      if (record.prefix & kChildPositionFlag) ChildPosition(record.childPosition);
    } else if (IsPrefixByte(record.className.size())) {
      Refuse("a class name of " + std::to_string(record.className.size()) +
             " characters would read as a prefix byte");
    }
    ShortString(record.className, "class name");
    ShortString(record.name, "component name");
    for (const PropertyRecord& property : record.properties) {
      // Its zero length byte would end the property list early, and the rest would be read as
      // children.
      if (property.name.empty()) Refuse("a property of " + record.name + " has an empty name");
      ShortString(property.name, "property name");
      Value(property.value);
    }
    // Stands where the next property name's length would be. A record with no properties and no
    // children therefore ends in two zero bytes.
    Byte(0);
    for (const ComponentRecord& child : record.children) {
      // Such a child would start with a zero, the mark that ends the children. With a prefix the
      // first byte is not zero, so an empty class name is then allowed.
      if (child.prefix == 0 && child.className.empty())
        Refuse("a child of " + record.name + " has no class name");
      Record(child);
    }
    Byte(0);
  }

  void ChildPosition(const PropertyValue& position) {
    if (!IsIntegerType(position.type))
      Refuse("a record with the child-position flag has no integer position");
    Value(position);
  }

  void Value(const PropertyValue& value) {
    // The enumeration can hold a byte outside its named values, and the switch below would then
    // write a type with no data. Set has the highest value, so this bound must follow a type added
    // after it.
    if (value.type > ValueType::Set)
      Refuse("value type " + std::to_string(static_cast<int>(value.type)) + " is unknown");
    Byte(static_cast<std::uint8_t>(value.type));
    switch (value.type) {
      case ValueType::Null:
      case ValueType::False:
      case ValueType::True:
        return;
      case ValueType::List:
        return List(value);
      case ValueType::Int8:
        return Integer(value, 1);
      case ValueType::Int16:
        return Integer(value, 2);
      case ValueType::Int32:
        return Integer(value, 4);
      case ValueType::Extended:
        // Always ten bytes, so no length is written.
        return Raw(value.extended);
      case ValueType::String:
        return ShortString(value.text, "string");
      case ValueType::Ident:
        return ShortString(value.text, "identifier");
      case ValueType::Binary:
        return Binary(value);
      case ValueType::Set:
        return Set(value);
    }
  }

  void Integer(const PropertyValue& value, int size) {
    // The stored type is kept, not widened: 200 marked Int8 is refused, since its single byte
    // would read back as -56.
    if (!FitsType(value.type, value.integer))
      Refuse("the integer " + std::to_string(value.integer) + " does not fit its " +
             std::to_string(8 * size) + "-bit type");
    LittleEndian(static_cast<std::uint32_t>(value.integer), size);
  }

  void List(const PropertyValue& value) {
    for (const PropertyValue& item : value.list) {
      if (item.type == ValueType::Null) Refuse("a list holds a null value, which would end it");
      Value(item);
    }
    // The same byte as the type of a null value, which is why null items are refused above.
    Byte(0);
  }

  void Binary(const PropertyValue& value) {
    if (value.binary.size() > std::numeric_limits<std::uint32_t>::max()) Refuse("binary data over 4 GB");
    LittleEndian(static_cast<std::uint32_t>(value.binary.size()), 4);
    bytes_.insert(bytes_.end(), value.binary.begin(), value.binary.end());
  }

  void Set(const PropertyValue& value) {
    for (const std::string& member : value.set) {
      if (member.empty()) Refuse("a set has an empty member, which would end it");
      ShortString(member, "set member");
    }
    // Read back as a member of length zero, which ends the set.
    Byte(0);
  }

  std::vector<std::uint8_t> bytes_;
};

}  // namespace

std::vector<std::uint8_t> ComponentStreamBytes(const ComponentRecord& root) {
  return TreeWriter().Stream(root);
}

void WriteComponentStream(TStream& stream, const ComponentRecord& root) {
  std::vector<std::uint8_t> bytes = ComponentStreamBytes(root);
  stream.WriteBuffer(bytes.data(), static_cast<std::int64_t>(bytes.size()));
}

// Tries the narrowest type first, by signed range: 127 is Int8, 128 is Int16 and 40000 is Int32.
ValueType SmallestIntegerType(std::int32_t value) {
  if (FitsType(ValueType::Int8, value)) return ValueType::Int8;
  if (FitsType(ValueType::Int16, value)) return ValueType::Int16;
  return ValueType::Int32;
}

PropertyValue SmallestIntegerValue(std::int32_t value) {
  PropertyValue result;
  result.type = SmallestIntegerType(value);
  result.integer = value;
  return result;
}
