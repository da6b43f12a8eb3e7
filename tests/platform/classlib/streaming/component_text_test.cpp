#include <gtest/gtest.h>

#include <string>

#include "platform/classlib/base/exceptions.h"
#include "platform/classlib/streaming/component_reader.h"
#include "platform/classlib/streaming/component_text_reader.h"
#include "platform/classlib/streaming/component_text_writer.h"
#include "platform/classlib/streaming/component_writer.h"
#include "tests/platform/classlib/streaming/component_fixture.h"

namespace {

using fixture::Int;
using fixture::Plain;
using fixture::Text;

// The value of the one property of "object A: TA  P = <value>  end".
PropertyValue ParseValue(const std::string& value) {
  ComponentRecord root = ParseComponentText("object A: TA\n  P = " + value + "\nend\n");
  EXPECT_EQ(root.properties.size(), 1u) << value;
  return root.properties.empty() ? PropertyValue{} : root.properties[0].value;
}

std::string ParseError(const std::string& text) {
  try {
    ParseComponentText(text);
  } catch (const EReadError& error) {
    return error.what();
  }
  return "(no error)";
}

PropertyValue Extended(std::array<std::uint8_t, 10> bytes) {
  PropertyValue v = Plain(ValueType::Extended);
  v.extended = bytes;
  return v;
}

TEST(ComponentText, TextFormGivesTheSameTreeAsTheBinaryForm) {
  EXPECT_EQ(ParseComponentText(fixture::LayoutText()), fixture::LayoutTree());
}

TEST(ComponentText, WritesTheLayoutInTheTextForm) {
  EXPECT_EQ(ComponentToText(fixture::LayoutTree()), fixture::LayoutText());
}

TEST(ComponentText, TextParsedAndWrittenGivesTheBinaryLayout) {
  EXPECT_EQ(ComponentStreamBytes(ParseComponentText(fixture::LayoutText())), fixture::LayoutBytes());
}

TEST(ComponentText, ParsesEachValueSpelling) {
  PropertyValue set = Plain(ValueType::Set);
  set.set = {"akLeft", "akTop"};
  PropertyValue binary = Plain(ValueType::Binary);
  binary.binary = {0x00, 0x1F, 0xAB, 0xCD};
  struct Case {
    std::string text;
    PropertyValue value;
  };
  const Case cases[] = {
      {"0", Int(ValueType::Int8, 0)},
      {"-128", Int(ValueType::Int8, -128)},
      {"128", Int(ValueType::Int16, 128)},
      {"- 5", Int(ValueType::Int8, -5)},
      {"-32769", Int(ValueType::Int32, -32769)},
      {"2147483647", Int(ValueType::Int32, 2147483647)},
      {"-2147483648", Int(ValueType::Int32, -2147483647 - 1)},
      {"$FF", Int(ValueType::Int16, 255)},
      {"$FFFFFFFF", Int(ValueType::Int8, -1)},
      {"-$10", Int(ValueType::Int8, -16)},
      {"'it''s'", Text(ValueType::String, "it's")},
      {"'abc'#13'def'", Text(ValueType::String, "abc\rdef")},
      {"#65#$42'C'", Text(ValueType::String, "ABC")},
      {"'#'", Text(ValueType::String, "#")},
      {"''", Text(ValueType::String, "")},
      {"'caf\xE9'", Text(ValueType::String, "caf\xE9")},
      {"'one ' +\n    'two'", Text(ValueType::String, "one two")},
      {"clBtnFace", Text(ValueType::Ident, "clBtnFace")},
      {"Form1.Button1", Text(ValueType::Ident, "Form1.Button1")},
      {"true", Plain(ValueType::True)},
      {"FALSE", Plain(ValueType::False)},
      {"nil", Plain(ValueType::Null)},
      {"[akLeft, akTop]", set},
      {"[]", Plain(ValueType::Set)},
      {"()", fixture::List({})},
      {"(1 'a' x)",
       fixture::List({Int(ValueType::Int8, 1), Text(ValueType::String, "a"), Text(ValueType::Ident, "x")})},
      {"{001F\n      AB cd}", binary},
      {"{}", Plain(ValueType::Binary)},
      {"1.0", Extended({0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F})},
      {"0.5", Extended({0, 0, 0, 0, 0, 0, 0, 0x80, 0xFE, 0x3F})},
      {"-2.0", Extended({0, 0, 0, 0, 0, 0, 0, 0x80, 0x00, 0xC0})},
      {"1E3", Extended({0, 0, 0, 0, 0, 0, 0, 0xFA, 0x08, 0x40})},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseValue(c.text), c.value) << c.text;
}

TEST(ComponentText, ParsesObjectHeadersAndDottedNames) {
  ComponentRecord root = ParseComponentText(
      "OBJECT TFEditor\n"
      "  Font.Name = 'Arial'\n"
      "  inherited B: TB\n  end\n"
      "  inline C: TC [3]\n  end\n"
      "END");
  EXPECT_EQ(root.className, "TFEditor");
  EXPECT_EQ(root.name, "");
  EXPECT_EQ(root.properties.at(0).name, "Font.Name");
  EXPECT_EQ(root.children.at(0).prefix, 0xF1);
  EXPECT_EQ(root.children.at(1).prefix, 0xF6);
  EXPECT_EQ(root.children.at(1).childPosition, Int(ValueType::Int8, 3));
}

TEST(ComponentText, TextWriterRoundTripsEscapesAndLongBinary) {
  PropertyValue binary = Plain(ValueType::Binary);
  for (int i = 0; i < 70; ++i) binary.binary.push_back(static_cast<std::uint8_t>(i * 7));
  PropertyValue small = Extended({0x01, 0, 0, 0, 0, 0, 0, 0, 0, 0});  // the smallest denormal
  ComponentRecord root = fixture::Record(
      "TA", "",
      {fixture::Prop("S", Text(ValueType::String, "a'b\r\n\x7F\xE9#")), fixture::Prop("B", binary),
       fixture::Prop("E", small), fixture::Prop("Nested", fixture::List({fixture::List({})}))},
      {fixture::Record("TB", "b", {})});
  std::string text = ComponentToText(root);
  EXPECT_NE(text.find("S = 'a''b'#13#10#127'\xE9#'"), std::string::npos) << text;
  EXPECT_EQ(ParseComponentText(text), root) << text;
}

TEST(ComponentText, TextWriterRefusesInfiniteExtended) {
  ComponentRecord root =
      fixture::Record("TA", "a", {fixture::Prop("E", Extended({0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x7F}))});
  EXPECT_THROW(ComponentToText(root), EWriteError);
}

TEST(ComponentText, ReportsParseErrorsWithTheirLine) {
  struct Case {
    std::string text;
    std::string message;
  };
  const std::string deepObjects = [] {
    std::string text;
    for (int i = 0; i <= kMaxComponentNesting; ++i) text += "object A: T\n";
    for (int i = 0; i <= kMaxComponentNesting; ++i) text += "end\n";
    return text;
  }();
  const std::string deepLists = "object A: T\n P = " + std::string(kMaxComponentNesting + 1, '(') +
                                std::string(kMaxComponentNesting + 1, ')') + "\nend";
  const Case cases[] = {
      {"", "line 1: expected 'object' but found the end of the text"},
      {"thing A: T end", "line 1: expected 'object' but found 'thing'"},
      {"object A: T\n  P 1\nend", "line 2: expected '=' but found a number"},
      {"object A: T\n  P = 'abc\nend", "line 2: string without its closing quote"},
      {"object A: T\n  P = {0A\n 1}\nend", "line 3: binary data with an odd number of hexadecimal digits"},
      {"object A: T\n  P = {0G}\nend", "line 2: 'G' in binary data is not a hexadecimal digit"},
      {"object A: T\n  P = {00", "line 2: binary data without its closing '}'"},
      {"object A: T\n  P = 2147483648\nend", "line 2: integer out of the 32-bit range"},
      {"object A: T\n  P = -2147483649\nend", "line 2: integer out of the 32-bit range"},
      {"object A: T\n  P = $100000000\nend", "line 2: integer out of the 32-bit range"},
      {"object A: T\n  P = #256\nend", "line 2: character code #256 is above 255"},
      {"object A: T\n  P = #\nend", "line 2: '#' without a character code"},
      {"object A: T\n  P = '" + std::string(256, 'x') + "'\nend",
       "line 2: a string longer than 255 characters"},
      {"object A: T\n  P = 1.5E5000\nend", "line 2: the number 1.5E5000 is out of the extended range"},
      {"object A: T\n  P = [a b]\nend", "line 2: expected ',' but found 'b'"},
      {"object A: T\n  P = 'a' + 1\nend", "line 2: expected a string after '+' but found a number"},
      {"object A: T\n  P = -x\nend", "line 2: expected a number after '-' but found 'x'"},
      {"object A: T\n  P = <x>\nend", "line 2: expected a value but found '<'"},
      {"object A: T\n  P = 1\n", "line 3: expected a property name or 'end' but found the end of the text"},
      {"object A: T\nend\nmore", "line 3: unexpected 'more' after the root's 'end'"},
      {"object A: 5\nend", "line 1: expected a class name but found a number"},
      {deepObjects, "line 65: objects nested deeper than 64 levels"},
      {deepLists, "line 2: lists nested deeper than 64 levels"},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseError(c.text), "Component text " + c.message) << c.text;
}

}  // namespace
