#include "platform/classlib/streaming/component_writer.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

#include "platform/classlib/base/exceptions.h"
#include "platform/classlib/base/streams.h"
#include "platform/classlib/streaming/component_reader.h"
#include "tests/platform/classlib/streaming/component_fixture.h"

namespace {

using fixture::Int;
using fixture::Plain;
using fixture::Prop;
using fixture::Record;
using fixture::Text;

TEST(ComponentWriter, ReproducesTheHandBuiltLayoutByteForByte) {
  EXPECT_EQ(ComponentStreamBytes(fixture::LayoutTree()), fixture::LayoutBytes());
}

TEST(ComponentWriter, WritesAtTheStreamPositionAndKeepsEachStoredIntegerWidth) {
  ComponentRecord root =
      Record("T", "n", {Prop("A", Int(ValueType::Int32, 1)), Prop("B", Int(ValueType::Int16, -1))});
  TMemoryStream stream;
  stream.WriteBuffer("xy", 2);
  WriteComponentStream(stream, root);
  const std::vector<std::uint8_t> expected = {'x',  'y',  'T',  'P',  'F',  '0',  0x01, 'T',
                                              0x01, 'n',  0x01, 'A',  0x04, 0x01, 0x00, 0x00,
                                              0x00, 0x01, 'B',  0x03, 0xFF, 0xFF, 0x00, 0x00};
  EXPECT_EQ(stream.Bytes(), expected);
  stream.SetPosition(2);
  EXPECT_EQ(ReadComponentStream(stream), root);
}

TEST(ComponentWriter, ChoosesTheSmallestIntegerType) {
  struct Case {
    std::int32_t value;
    ValueType type;
  };
  const Case cases[] = {
      {0, ValueType::Int8},
      {127, ValueType::Int8},
      {-128, ValueType::Int8},
      {128, ValueType::Int16},
      {-129, ValueType::Int16},
      {32767, ValueType::Int16},
      {-32768, ValueType::Int16},
      {32768, ValueType::Int32},
      {-32769, ValueType::Int32},
      {std::numeric_limits<std::int32_t>::min(), ValueType::Int32},
      {std::numeric_limits<std::int32_t>::max(), ValueType::Int32},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SmallestIntegerType(c.value), c.type) << c.value;
    PropertyValue value = SmallestIntegerValue(c.value);
    EXPECT_EQ(value.type, c.type);
    EXPECT_EQ(value.integer, c.value);
  }
}

TEST(ComponentWriter, RefusesTreesTheFormatCannotCarry) {
  struct Case {
    const char* name;
    std::function<void(ComponentRecord&)> damage;
  };
  const Case cases[] = {
      {"int8 out of range", [](ComponentRecord& r) { r.properties[0].value = Int(ValueType::Int8, 200); }},
      {"int16 out of range",
       [](ComponentRecord& r) { r.properties[0].value = Int(ValueType::Int16, -40000); }},
      {"string over 255",
       [](ComponentRecord& r) { r.properties[0].value = Text(ValueType::String, std::string(256, 'a')); }},
      {"class name over 255", [](ComponentRecord& r) { r.className = std::string(256, 'C'); }},
      {"class name reading as a prefix",
       [](ComponentRecord& r) { r.children[0].className = std::string(0xF3, 'C'); }},
      {"empty child class name", [](ComponentRecord& r) { r.children[0].className.clear(); }},
      {"empty property name", [](ComponentRecord& r) { r.properties[0].name.clear(); }},
      {"bad prefix byte", [](ComponentRecord& r) { r.children[0].prefix = 0x10; }},
      {"child position flag without position", [](ComponentRecord& r) { r.children[0].prefix = 0xF2; }},
      {"empty set member",
       [](ComponentRecord& r) {
         r.properties[0].value = Plain(ValueType::Set);
         r.properties[0].value.set = {"a", ""};
       }},
      {"null inside a list",
       [](ComponentRecord& r) { r.properties[0].value = fixture::List({Plain(ValueType::Null)}); }},
      {"unknown value type",
       [](ComponentRecord& r) { r.properties[0].value.type = static_cast<ValueType>(12); }},
  };
  for (const Case& c : cases) {
    ComponentRecord root =
        Record("TRoot", "Root", {Prop("P", Int(ValueType::Int8, 1))}, {Record("TChild", "C", {})});
    ASSERT_NO_THROW(ComponentStreamBytes(root));
    c.damage(root);
    EXPECT_THROW(ComponentStreamBytes(root), EWriteError) << c.name;
  }
}

}  // namespace
