/*
 * Builds the tree from tokens by recursive descent with one token of lookahead. current_ is the
 * next token not yet consumed: each parsing method starts with it on its own first token and
 * leaves it just past its last. Object calls itself for nested objects and Property for the rest,
 * and Value picks a method by token kind. Limits of the binary form, such as 255-byte strings, are
 * checked here, where an error can still name the text line.
 */
#include "platform/classlib/streaming/component_text_reader.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/classlib/streaming/component_reader.h"
#include "platform/classlib/streaming/component_text_lexer.h"
#include "platform/classlib/streaming/component_writer.h"
#include "platform/classlib/streaming/extended_decimal.h"

namespace {

// The binary form keeps a string's length in a single byte.
constexpr std::size_t kMaxShortString = 255;

class TextParser {
 public:
  // The first token is loaded here because the parsing methods expect current_ to be filled; bad
  // text at the very start therefore throws from the constructor.
  explicit TextParser(std::string_view text) : lexer_(text) { Advance(); }

  ComponentRecord Root() {
    ComponentRecord root = Object(1);
    if (current_.kind != TextTokenKind::End)
      FailAtTextLine(current_.line, "unexpected " + DescribeTextToken(current_) + " after the root's 'end'");
    return root;
  }

 private:
  void Advance() { current_ = lexer_.Next(); }

  bool IsChar(char c) const { return current_.kind == TextTokenKind::Char && current_.ch == c; }
  // Only the token is lowered, so word must be given in lower case. Keywords thus match in any
  // case, END as well as end.
  bool IsSymbol(std::string_view word) const {
    if (current_.kind != TextTokenKind::Symbol || current_.text.size() != word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i)
      if (std::tolower(static_cast<unsigned char>(current_.text[i])) != word[i]) return false;
    return true;
  }
  bool AtObject() const { return IsSymbol("object") || IsSymbol("inherited") || IsSymbol("inline"); }

  [[noreturn]] void Unexpected(const std::string& wanted) const {
    FailAtTextLine(current_.line, "expected " + wanted + " but found " + DescribeTextToken(current_));
  }

  void Expect(char c) {
    if (!IsChar(c)) Unexpected(std::string("'") + c + "'");
    Advance();
  }

  // The line is passed in because current_ may already be past the text being checked, as it is
  // after String.
  static std::string ShortText(std::string text, const char* what, int line) {
    if (text.size() > kMaxShortString)
      FailAtTextLine(line, std::string(what) + " longer than 255 characters");
    return text;
  }

  std::string Symbol(const char* what) {
    if (current_.kind != TextTokenKind::Symbol) Unexpected(what);
    std::string text = ShortText(current_.text, what, current_.line);
    Advance();
    return text;
  }

  ComponentRecord Object(int depth) {
    if (!AtObject()) Unexpected("'object'");
    if (depth > kMaxComponentNesting)
      FailAtTextLine(current_.line,
                     "objects nested deeper than " + std::to_string(kMaxComponentNesting) + " levels");
    ComponentRecord record;
    // Chosen before Advance, while the keyword is still the current token. A plain "object" leaves
    // the prefix at 0, meaning no prefix byte.
    if (IsSymbol("inherited")) record.prefix = kPrefixBase | kInheritedFlag;
    if (IsSymbol("inline")) record.prefix = kPrefixBase | kInlineFlag;
    Advance();
    record.className = Symbol("a class name");
    // The first name is taken as the class until a colon shows it was the component's name:
    // "Panel1: TPanel" has both, "TPanel" alone is a nameless component.
    if (IsChar(':')) {
      Advance();
      record.name = std::move(record.className);
      record.className = Symbol("a class name");
    }
    if (IsChar('[')) ChildPosition(record);
    // Without a prefix byte, a length byte of 0xF0..0xF7 would itself read as one.
    if (IsPrefixByte(record.className.size()) && record.prefix == 0)
      FailAtTextLine(current_.line,
                     "a class name of " + std::to_string(record.className.size()) + " characters");
    // Properties and children may be mixed in the text; they go to separate lists, so their order
    // relative to each other is not kept. If the text ends early, Property raises the error, since
    // the end token is no symbol.
    while (!IsSymbol("end")) {
      if (AtObject())
        record.children.push_back(Object(depth + 1));
      else
        record.properties.push_back(Property());
    }
    Advance();
    return record;
  }

  void ChildPosition(ComponentRecord& record) {
    Advance();
    // Or-ed in so that an earlier flag survives: an inherited object with a position gets 0xF1 |
    // 0xF2, or 0xF3, and a plain one 0xF2.
    record.prefix |= kPrefixBase | kChildPositionFlag;
    record.childPosition = Integer(false);
    Expect(']');
  }

  PropertyRecord Property() {
    PropertyRecord property;
    property.name = Symbol("a property name or 'end'");
    Expect('=');
    property.value = Value(0);
    return property;
  }

  PropertyValue Value(int listDepth) {
    switch (current_.kind) {
      case TextTokenKind::Integer:
        return Integer(false);
      case TextTokenKind::Real:
        return Real(false);
      case TextTokenKind::String:
        return String();
      case TextTokenKind::Symbol:
        return Identifier();
      case TextTokenKind::Char:
        break;
      case TextTokenKind::End:
        Unexpected("a value");
    }
    // The lexer delivers '-' as a token of its own, so the sign is joined to its number here, and
    // "- 5" reads as -5.
    if (IsChar('-')) {
      Advance();
      if (current_.kind == TextTokenKind::Integer) return Integer(true);
      if (current_.kind == TextTokenKind::Real) return Real(true);
      Unexpected("a number after '-'");
    }
    if (IsChar('[')) return Set();
    if (IsChar('(')) return List(listDepth + 1);
    if (IsChar('{')) return Binary();
    Unexpected("a value");
  }

  PropertyValue Integer(bool negative) {
    if (current_.kind != TextTokenKind::Integer) Unexpected("an integer");
    // Negated before the range check, so -2147483648 passes while 2147483648 is refused. Literals
    // the lexer clamped fail here too.
    std::int64_t value = negative ? -current_.value : current_.value;
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
      FailAtTextLine(current_.line, "integer out of the 32-bit range");
    Advance();
    return SmallestIntegerValue(static_cast<std::int32_t>(value));
  }

  PropertyValue Real(bool negative) {
    // The conversion comes before Advance, because both the digits and the line for the error
    // belong to the current token.
    std::optional<ExtendedBytes> bytes = DecimalToExtended((negative ? "-" : "") + current_.text);
    if (!bytes)
      FailAtTextLine(current_.line, "the number " + current_.text + " is out of the extended range");
    PropertyValue value;
    value.type = ValueType::Extended;
    value.extended = *bytes;
    Advance();
    return value;
  }

  PropertyValue String() {
    PropertyValue value;
    value.type = ValueType::String;
    value.text = current_.text;
    // Kept from the first part, since the joined parts may end many lines further down.
    int line = current_.line;
    Advance();
    // A quoted part cannot cross a line break, so longer text is continued with '+'. The limit
    // applies to the joined result: parts of 200 and 100 characters are refused together.
    while (IsChar('+')) {
      Advance();
      if (current_.kind != TextTokenKind::String) Unexpected("a string after '+'");
      value.text += current_.text;
      Advance();
    }
    value.text = ShortText(std::move(value.text), "a string", line);
    return value;
  }

  PropertyValue Identifier() {
    PropertyValue value;
    // Keywords are tested before the general identifier case, which would otherwise store them as
    // names.
    if (IsSymbol("nil")) {  // the text spelling of a null value
      Advance();
      return value;
    }
    if (IsSymbol("true") || IsSymbol("false")) {
      value.type = IsSymbol("true") ? ValueType::True : ValueType::False;
      Advance();
      return value;
    }
    value.type = ValueType::Ident;
    value.text = Symbol("an identifier");
    return value;
  }

  PropertyValue Set() {
    Advance();
    PropertyValue value;
    value.type = ValueType::Set;
    if (IsChar(']')) {
      Advance();
      return value;
    }
    // The empty set was handled above, so a member is required here and again after each comma:
    // [a,] is an error.
    for (;;) {
      value.set.push_back(Symbol("a set member"));
      if (IsChar(']')) break;
      Expect(',');
    }
    Advance();
    return value;
  }

  PropertyValue List(int listDepth) {
    // Checked on entry, before any item is parsed, which bounds the recursion between Value and
    // List. The outermost list is level 1.
    if (listDepth > kMaxComponentNesting)
      FailAtTextLine(current_.line,
                     "lists nested deeper than " + std::to_string(kMaxComponentNesting) + " levels");
    Advance();
    PropertyValue value;
    value.type = ValueType::List;
    // Items follow one another without a separator, so (1 -2) holds two values. A missing ')' ends
    // in an error from Value when the text runs out.
    while (!IsChar(')')) {
      // A null ends a list in the binary form, so it cannot be an item.
      if (IsSymbol("nil")) FailAtTextLine(current_.line, "nil cannot be an item of a list");
      value.list.push_back(Value(listDepth));
    }
    Advance();
    return value;
  }

  PropertyValue Binary() {
    PropertyValue value;
    value.type = ValueType::Binary;
    // Must run while '{' is still the current token, with the lexer right behind it; an Advance
    // first would read the digits as numbers and symbols. The Advance after it loads the token
    // following '}'.
    value.binary = lexer_.HexData();
    Advance();
    return value;
  }

  ComponentTextLexer lexer_;
  TextToken current_;
};

}  // namespace

ComponentRecord ParseComponentText(std::string_view text) {
  return TextParser(text).Root();
}
