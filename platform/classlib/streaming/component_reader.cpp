#include "platform/classlib/streaming/component_reader.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/classlib/base/exceptions.h"

namespace {

constexpr char kSignature[4] = {'T', 'P', 'F', '0'};

[[noreturn]] void Fail(const std::string& problem, std::size_t offset) {
  throw EReadError("Invalid component stream: " + problem + " at offset " + std::to_string(offset));
}

// Counts the bytes it hands out, so offsets need no seeking and no length can reach past the data.
// Reads the stream in chunks rather than a call per value; when it is done, the stream is left just
// after the last byte handed out, where the next record starts.
class ByteSource {
 public:
  explicit ByteSource(TStream& stream)
      : stream_(stream), available_(std::max<std::int64_t>(stream.Size() - stream.Position(), 0)) {}
  ~ByteSource() { GiveBackUnread(); }
  ByteSource(const ByteSource&) = delete;
  ByteSource& operator=(const ByteSource&) = delete;

  std::size_t Offset() const { return offset_; }
  std::size_t Remaining() const { return static_cast<std::size_t>(available_) - offset_; }

  void Take(void* buffer, std::size_t count, const char* what) {
    const std::size_t at = offset_;
    if (count > Remaining()) Fail(std::string("the data ends inside ") + what, at);
    auto* out = static_cast<std::uint8_t*>(buffer);
    while (count > 0) {
      if (next_ == chunk_.size() && !Refill()) Fail(std::string("the data ends inside ") + what, at);
      const std::size_t part = std::min(count, chunk_.size() - next_);
      std::copy_n(chunk_.data() + next_, part, out);
      next_ += part;
      out += part;
      count -= part;
      offset_ += part;
    }
  }

  std::uint8_t Byte(const char* what) {
    if (next_ < chunk_.size()) {
      ++offset_;
      return chunk_[next_++];
    }
    std::uint8_t byte = 0;
    Take(&byte, 1, what);
    return byte;
  }

  // The characters of a short string whose length byte was already taken at LengthOffset.
  std::string Chars(std::size_t length, std::size_t lengthOffset, const char* what) {
    if (length > Remaining())
      Fail("the length " + std::to_string(length) + " of " + what + " runs past the end of the data",
           lengthOffset);
    std::string text(length, '\0');
    Take(text.data(), length, what);
    return text;
  }

  std::string ShortString(const char* what) {
    std::size_t at = offset_;
    return Chars(Byte(what), at, what);
  }

  std::int64_t LittleEndian(std::size_t size, const char* what) {
    std::uint8_t bytes[4] = {};
    Take(bytes, size, what);
    std::uint32_t value = 0;
    for (std::size_t i = size; i-- > 0;) value = (value << 8) | bytes[i];
    return value;
  }

 private:
  static constexpr std::size_t kChunk = 4096;

  // The next chunk of the bytes not yet read; false when the stream gives fewer than it said.
  bool Refill() {
    const std::size_t unread = static_cast<std::size_t>(available_) - offset_;
    chunk_.resize(std::min(kChunk, unread));
    next_ = 0;
    const std::int64_t got = stream_.Read(chunk_.data(), static_cast<std::int64_t>(chunk_.size()));
    chunk_.resize(static_cast<std::size_t>(std::max<std::int64_t>(got, 0)));
    return !chunk_.empty();
  }

  void GiveBackUnread() noexcept {
    const std::size_t unread = chunk_.size() - next_;
    if (unread == 0) return;
    try {
      stream_.Seek(-static_cast<std::int64_t>(unread), soFromCurrent);
    } catch (...) {
      // A stream that cannot seek back is left where it is; reading from it again fails clearly.
    }
  }

  TStream& stream_;
  std::int64_t available_;
  std::size_t offset_ = 0;
  std::vector<std::uint8_t> chunk_;
  std::size_t next_ = 0;
};

class TreeReader {
 public:
  explicit TreeReader(TStream& stream) : in_(stream) {}

  ComponentRecord Root() {
    char signature[4] = {};
    in_.Take(signature, sizeof signature, "the signature");
    if (!std::equal(signature, signature + 4, kSignature)) Fail("bad signature (not \"TPF0\")", 0);
    std::size_t at = in_.Offset();
    return Record(in_.Byte("the root's class name"), at, 1);
  }

 private:
  // FirstByte, already taken at Offset, is a prefix or the class name's length byte.
  ComponentRecord Record(std::uint8_t firstByte, std::size_t offset, int depth) {
    if (depth > kMaxComponentNesting)
      Fail("components nested deeper than " + std::to_string(kMaxComponentNesting) + " levels", offset);
    ComponentRecord record;
    record.offset = offset;
    std::size_t lengthOffset = offset;
    if (IsPrefixByte(firstByte)) {
      record.prefix = firstByte;
      if (firstByte & kChildPositionFlag) record.childPosition = ChildPosition();
      lengthOffset = in_.Offset();
      firstByte = in_.Byte("a class name");
    }
    record.className = in_.Chars(firstByte, lengthOffset, "a class name");
    record.name = in_.ShortString("a component name");
    ReadProperties(record);
    ReadChildren(record, depth);
    return record;
  }

  PropertyValue ChildPosition() {
    PropertyValue position = Value(0);
    if (!IsIntegerType(position.type)) Fail("a child position that is not an integer", position.offset);
    return position;
  }

  void ReadProperties(ComponentRecord& record) {
    for (;;) {
      PropertyRecord property;
      property.offset = in_.Offset();
      property.name = in_.ShortString("a property name");
      if (property.name.empty()) return;
      property.value = Value(0);
      record.properties.push_back(std::move(property));
    }
  }

  void ReadChildren(ComponentRecord& record, int depth) {
    for (;;) {
      std::size_t at = in_.Offset();
      std::uint8_t first = in_.Byte("a component record");
      if (first == 0) return;
      record.children.push_back(Record(first, at, depth + 1));
    }
  }

  PropertyValue Value(int listDepth) {
    PropertyValue value;
    value.offset = in_.Offset();
    std::uint8_t type = in_.Byte("a value type");
    if (type > static_cast<std::uint8_t>(ValueType::Set))
      Fail("unknown value type " + std::to_string(type), value.offset);
    value.type = static_cast<ValueType>(type);
    ValueData(value, listDepth);
    return value;
  }

  void ValueData(PropertyValue& value, int listDepth) {
    switch (value.type) {
      case ValueType::Null:
      case ValueType::False:
      case ValueType::True:
        return;
      case ValueType::List:
        return List(value, listDepth + 1);
      case ValueType::Int8:
        value.integer = static_cast<std::int8_t>(in_.LittleEndian(1, "an 8-bit integer"));
        return;
      case ValueType::Int16:
        value.integer = static_cast<std::int16_t>(in_.LittleEndian(2, "a 16-bit integer"));
        return;
      case ValueType::Int32:
        value.integer = static_cast<std::int32_t>(in_.LittleEndian(4, "a 32-bit integer"));
        return;
      case ValueType::Extended:
        return in_.Take(value.extended.data(), value.extended.size(), "an extended value");
      case ValueType::String:
        value.text = in_.ShortString("a string");
        return;
      case ValueType::Ident:
        value.text = in_.ShortString("an identifier");
        return;
      case ValueType::Binary:
        return Binary(value);
      case ValueType::Set:
        return Set(value);
    }
  }

  void List(PropertyValue& value, int listDepth) {
    if (listDepth > kMaxComponentNesting)
      Fail("lists nested deeper than " + std::to_string(kMaxComponentNesting) + " levels", value.offset);
    for (;;) {
      PropertyValue item = Value(listDepth);
      if (item.type == ValueType::Null) return;
      value.list.push_back(std::move(item));
    }
  }

  void Binary(PropertyValue& value) {
    std::size_t at = in_.Offset();
    std::uint64_t length = static_cast<std::uint64_t>(in_.LittleEndian(4, "a binary length"));
    if (length > in_.Remaining())
      Fail("the binary length " + std::to_string(length) + " runs past the end of the data", at);
    value.binary.resize(static_cast<std::size_t>(length));
    in_.Take(value.binary.data(), value.binary.size(), "binary data");
  }

  void Set(PropertyValue& value) {
    for (;;) {
      std::string member = in_.ShortString("a set member");
      if (member.empty()) return;
      value.set.push_back(std::move(member));
    }
  }

  ByteSource in_;
};

}  // namespace

ComponentRecord ReadComponentStream(TStream& stream) {
  return TreeReader(stream).Root();
}
