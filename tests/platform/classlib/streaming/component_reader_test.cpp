#include "platform/classlib/streaming/component_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/classlib/base/exceptions.h"
#include "platform/classlib/base/streams.h"
#include "tests/platform/classlib/streaming/component_fixture.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Concat(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

Bytes Chars(const std::string& text) {
  return Bytes(text.begin(), text.end());
}

ComponentRecord ReadAll(const Bytes& bytes) {
  TMemoryStream stream(bytes);
  return ReadComponentStream(stream);
}

std::string ReadError(const Bytes& bytes) {
  try {
    ReadAll(bytes);
  } catch (const EReadError& error) {
    return error.what();
  }
  return "(no error)";
}

// "TPF0", root class "A", name "a": 8 bytes, then the root's properties.
const Bytes kHead = Chars(
    "TPF0\x01"
    "A\x01"
    "a");
// A property "X" whose value follows: the value's type byte is at offset 10.
const Bytes kPropertyX = Chars("\x01X");

// Depth levels of records, each the only child of the one before.
Bytes NestedRecords(int depth) {
  Bytes bytes = Chars("TPF0");
  for (int i = 0; i < depth; ++i) bytes.insert(bytes.end(), {0x01, 'C', 0x00, 0x00});
  bytes.insert(bytes.end(), static_cast<std::size_t>(depth), 0x00);
  return bytes;
}

// A root property holding Depth lists, each the only item of the one before.
Bytes NestedLists(int depth) {
  Bytes bytes = Concat({kHead, kPropertyX});
  bytes.insert(bytes.end(), static_cast<std::size_t>(depth), 0x01);
  bytes.insert(bytes.end(), static_cast<std::size_t>(depth), 0x00);
  bytes.insert(bytes.end(), {0x00, 0x00});
  return bytes;
}

TEST(ComponentReader, ReadsHandBuiltLayoutIntoExpectedTree) {
  EXPECT_EQ(ReadAll(fixture::LayoutBytes()), fixture::LayoutTree());
}

TEST(ComponentReader, RecordsOffsetsFromWhereReadingStarted) {
  Bytes junk = Chars("junk");
  TMemoryStream stream(Concat({junk, fixture::LayoutBytes()}));
  stream.SetPosition(static_cast<std::int64_t>(junk.size()));
  ComponentRecord root = ReadComponentStream(stream);

  struct Case {
    const char* what;
    std::size_t offset;
    std::size_t expected;
  };
  const ComponentRecord& label = root.children.at(1);
  const Case cases[] = {
      {"root", root.offset, 4},
      {"Left", root.properties.at(0).offset, 20},
      {"Top", root.properties.at(1).offset, 27},
      {"Caption's value", root.properties.at(3).value.offset, 51},
      {"Ref", root.properties.at(9).offset, 141},
      {"Group", root.children.at(0).offset, 147},
      {"Knob", root.children.at(0).children.at(0).offset, 193},
      {"Label1 (its prefix)", label.offset, 235},
      {"Label1's child position", label.childPosition.offset, 236},
      {"inner list item 256", label.properties.at(0).value.list.at(1).list.at(1).offset, 269},
  };
  for (const Case& c : cases) EXPECT_EQ(c.offset, c.expected) << c.what;
}

TEST(ComponentReader, LeavesTheBytesAfterTheLayoutUnread) {
  const Bytes& layout = fixture::LayoutBytes();
  TMemoryStream stream(Concat({layout, layout, {0xAB, 0xCD}}));
  EXPECT_EQ(ReadComponentStream(stream), fixture::LayoutTree());
  EXPECT_EQ(stream.Position(), static_cast<std::int64_t>(layout.size()));
  EXPECT_EQ(ReadComponentStream(stream), fixture::LayoutTree());
  EXPECT_EQ(stream.Position(), static_cast<std::int64_t>(2 * layout.size()));
  std::uint8_t next = 0;
  stream.ReadBuffer(&next, 1);
  EXPECT_EQ(next, 0xAB);
}

TEST(ComponentReader, AcceptsNestingUpToItsBound) {
  EXPECT_EQ(ReadAll(NestedRecords(kMaxComponentNesting)).children.size(), 1u);
  EXPECT_EQ(ReadAll(NestedLists(kMaxComponentNesting)).properties.at(0).value.list.size(), 1u);
}

TEST(ComponentReader, ReadsARootPrefixAndEmptyClassNameAfterAPrefix) {
  ComponentRecord root = ReadAll(Chars(std::string("TPF0\xF1\x01"
                                                   "A\x00\x00",
                                                   9) +
                                       std::string("\xF0\x00\x00\x00\x00\x00", 6)));
  EXPECT_EQ(root.prefix, 0xF1);
  ASSERT_EQ(root.children.size(), 1u);
  EXPECT_EQ(root.children[0].prefix, 0xF0);
  EXPECT_EQ(root.children[0].className, "");
}

TEST(ComponentReader, ReportsEachKindOfDamageWithItsOffset) {
  struct Case {
    const char* name;
    Bytes bytes;
    std::string problem;
  };
  const std::string end = std::string(1, '\0');
  const Case cases[] = {
      {"empty input", {}, "the data ends inside the signature at offset 0"},
      {"short signature", Chars("TPF"), "the data ends inside the signature at offset 0"},
      {"bad signature",
       Chars("TPF1\x01"
             "A\x01"
             "a"),
       "bad signature (not \"TPF0\") at offset 0"},
      {"class name past the end",
       Chars("TPF0\x10"
             "ABC"),
       "the length 16 of a class name runs past the end of the data at offset 4"},
      {"name missing",
       Chars("TPF0\x01"
             "A"),
       "the data ends inside a component name at offset 6"},
      {"no end of properties", kHead, "the data ends inside a property name at offset 8"},
      {"no end of children", Concat({kHead, {0x00}}), "the data ends inside a component record at offset 9"},
      {"no end of a child's children", Concat({kHead, {0x00, 0x01, 'B', 0x00, 0x00}}),
       "the data ends inside a component record at offset 13"},
      {"value type missing", Concat({kHead, kPropertyX}), "the data ends inside a value type at offset 10"},
      {"value type 12", Concat({kHead, kPropertyX, {0x0C}}), "unknown value type 12 at offset 10"},
      {"value type 255", Concat({kHead, kPropertyX, {0xFF}}), "unknown value type 255 at offset 10"},
      {"value type 12 inside a list", Concat({kHead, kPropertyX, {0x01, 0x02, 0x05, 0x0C}}),
       "unknown value type 12 at offset 13"},
      {"int8 cut off", Concat({kHead, kPropertyX, {0x02}}),
       "the data ends inside an 8-bit integer at offset 11"},
      {"int16 cut off", Concat({kHead, kPropertyX, {0x03, 0x01}}),
       "the data ends inside a 16-bit integer at offset 11"},
      {"int32 cut off", Concat({kHead, kPropertyX, {0x04, 0x01, 0x02, 0x03}}),
       "the data ends inside a 32-bit integer at offset 11"},
      {"extended cut off", Concat({kHead, kPropertyX, {0x05, 0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF}}),
       "the data ends inside an extended value at offset 11"},
      {"string past the end", Concat({kHead, kPropertyX, {0x06, 0x05, 'a', 'b'}}),
       "the length 5 of a string runs past the end of the data at offset 11"},
      {"identifier past the end", Concat({kHead, kPropertyX, {0x07, 0xFF}}),
       "the length 255 of an identifier runs past the end of the data at offset 11"},
      {"binary length cut off", Concat({kHead, kPropertyX, {0x0A, 0x03, 0x00}}),
       "the data ends inside a binary length at offset 11"},
      {"binary past the end", Concat({kHead, kPropertyX, {0x0A, 0x04, 0x00, 0x00, 0x00, 1, 2, 3}}),
       "the binary length 4 runs past the end of the data at offset 11"},
      {"binary of 4 GB", Concat({kHead, kPropertyX, {0x0A, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}}),
       "the binary length 4294967295 runs past the end of the data at offset 11"},
      {"list without its end", Concat({kHead, kPropertyX, {0x01, 0x08, 0x09}}),
       "the data ends inside a value type at offset 13"},
      {"set without its end", Concat({kHead, kPropertyX, {0x0B, 0x02, 'f', 's'}}),
       "the data ends inside a set member at offset 14"},
      {"child position not an integer", Concat({kHead, {0x00, 0xF2, 0x06, 0x00}}),
       "a child position that is not an integer at offset 10"},
      {"prefix without class name", Concat({kHead, {0x00, 0xF0}}),
       "the data ends inside a class name at offset 10"},
      {"components too deep", NestedRecords(kMaxComponentNesting + 1),
       "components nested deeper than 64 levels at offset " + std::to_string(4 + 4 * kMaxComponentNesting)},
      {"lists too deep", NestedLists(kMaxComponentNesting + 1),
       "lists nested deeper than 64 levels at offset " + std::to_string(10 + kMaxComponentNesting)},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ReadError(c.bytes), "Invalid component stream: " + c.problem) << c.name;
}

TEST(ComponentReader, CountsOffsetsOfErrorsFromWhereReadingStarted) {
  Bytes junk = Chars("0123456789");
  TMemoryStream stream(Concat({junk, kHead, kPropertyX, {0x0C}}));
  stream.SetPosition(static_cast<std::int64_t>(junk.size()));
  EXPECT_THROW(
      {
        try {
          ReadComponentStream(stream);
        } catch (const EReadError& error) {
          EXPECT_STREQ(error.what(), "Invalid component stream: unknown value type 12 at offset 10");
          throw;
        }
      },
      EReadError);
}

TEST(ComponentTree, EqualityIgnoresOffsetsButNothingElse) {
  ComponentRecord read = ReadAll(fixture::LayoutBytes());
  ComponentRecord built = fixture::LayoutTree();
  ASSERT_NE(read.children.at(1).properties.at(0).value.list.at(1).offset, 0u);
  EXPECT_EQ(read, built);

  ComponentRecord changed = built;
  changed.children.at(1).properties.at(0).value.list.at(1).list.at(1).type = ValueType::Int32;
  EXPECT_NE(read, changed);
  changed = built;
  changed.children.at(1).childPosition.integer = 2;
  EXPECT_NE(read, changed);
  changed = built;
  changed.children.at(0).children.at(0).properties.at(0).value.binary.push_back(0);
  EXPECT_NE(read, changed);
}

}  // namespace
