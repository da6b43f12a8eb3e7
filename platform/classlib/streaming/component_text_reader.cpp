#include "platform/classlib/streaming/component_text_reader.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/classlib/base/exceptions.h"
#include "platform/classlib/streaming/component_reader.h"
#include "platform/classlib/streaming/component_writer.h"
#include "platform/classlib/streaming/extended_decimal.h"

namespace {

constexpr std::size_t kMaxShortString = 255;
constexpr std::int64_t kSaturated = std::int64_t{1} << 40;
constexpr std::uint8_t kPrefixBase = 0xF0;
constexpr std::uint8_t kInheritedFlag = 0x01;
constexpr std::uint8_t kChildPositionFlag = 0x02;
constexpr std::uint8_t kInlineFlag = 0x04;

[[noreturn]] void Fail(int line, const std::string& problem) {
  throw EReadError("Component text line " + std::to_string(line) + ": " + problem);
}

enum class TokenKind { Symbol, Integer, Real, String, Char, End };

struct Token {
  TokenKind kind = TokenKind::End;
  std::string text;        // Symbol, Real (as written), String (decoded)
  std::int64_t value = 0;  // Integer (decimal magnitudes saturate far outside 32 bits)
  char ch = 0;             // Char
  int line = 1;
};

bool IsLetter(char c) {
  return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}
bool IsDigit(char c) {
  return std::isdigit(static_cast<unsigned char>(c)) != 0;
}
bool IsHexDigit(char c) {
  return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

int HexValue(char c) {
  return IsDigit(c) ? c - '0' : std::tolower(static_cast<unsigned char>(c)) - 'a' + 10;
}

std::string Describe(const Token& token) {
  switch (token.kind) {
    case TokenKind::Symbol:
      return "'" + token.text + "'";
    case TokenKind::Integer:
      return "a number";
    case TokenKind::Real:
      return "'" + token.text + "'";
    case TokenKind::String:
      return "a string";
    case TokenKind::Char:
      return std::string("'") + token.ch + "'";
    case TokenKind::End:
      return "the end of the text";
  }
  return "?";
}

class Lexer {
 public:
  explicit Lexer(std::string_view text) : text_(text) {}

  int Line() const { return line_; }

  Token Next() {
    SkipSpace();
    Token token;
    token.line = line_;
    if (AtEnd()) return token;
    char c = Peek();
    if (IsLetter(c)) return Symbol(token);
    if (IsDigit(c)) return Number(token);
    if (c == '$') return HexNumber(token);
    if (c == '\'' || c == '#') return String(token);
    token.kind = TokenKind::Char;
    token.ch = Get();
    return token;
  }

  // The hexadecimal digits of binary data, right after its '{', up to and including the '}'.
  std::vector<std::uint8_t> HexData() {
    std::vector<std::uint8_t> bytes;
    int high = -1;
    for (;;) {
      SkipSpace();
      if (AtEnd()) Fail(line_, "binary data without its closing '}'");
      char c = Get();
      if (c == '}') break;
      if (!IsHexDigit(c)) Fail(line_, std::string("'") + c + "' in binary data is not a hexadecimal digit");
      if (high < 0) {
        high = HexValue(c);
      } else {
        bytes.push_back(static_cast<std::uint8_t>(high * 16 + HexValue(c)));
        high = -1;
      }
    }
    if (high >= 0) Fail(line_, "binary data with an odd number of hexadecimal digits");
    return bytes;
  }

 private:
  bool AtEnd() const { return position_ >= text_.size(); }
  char Peek(std::size_t ahead = 0) const {
    return position_ + ahead < text_.size() ? text_[position_ + ahead] : '\0';
  }
  char Get() {
    char c = text_[position_++];
    if (c == '\n') ++line_;
    return c;
  }

  void SkipSpace() {
    while (!AtEnd() && static_cast<unsigned char>(Peek()) <= ' ') Get();
  }

  Token Symbol(Token& token) {
    token.kind = TokenKind::Symbol;
    for (;;) {
      while (IsLetter(Peek()) || IsDigit(Peek())) token.text += Get();
      if (Peek() != '.' || !IsLetter(Peek(1))) break;
      token.text += Get();
    }
    return token;
  }

  void Digits(std::string& into) {
    while (IsDigit(Peek())) into += Get();
  }

  Token Number(Token& token) {
    Digits(token.text);
    bool real = false;
    if (Peek() == '.' && IsDigit(Peek(1))) {
      real = true;
      token.text += Get();
      Digits(token.text);
    }
    if ((Peek() == 'e' || Peek() == 'E') &&
        (IsDigit(Peek(1)) || ((Peek(1) == '+' || Peek(1) == '-') && IsDigit(Peek(2))))) {
      real = true;
      token.text += Get();
      token.text += Get();
      Digits(token.text);
    }
    if (real) {
      token.kind = TokenKind::Real;
      return token;
    }
    token.kind = TokenKind::Integer;
    for (char d : token.text) token.value = std::min<std::int64_t>(token.value * 10 + (d - '0'), kSaturated);
    return token;
  }

  Token HexNumber(Token& token) {
    Get();
    token.kind = TokenKind::Integer;
    if (!IsHexDigit(Peek())) Fail(line_, "'$' without hexadecimal digits");
    while (IsHexDigit(Peek()))
      token.value = std::min<std::int64_t>(token.value * 16 + HexValue(Get()), kSaturated);
    // Like the class library's parser, eight hex digits are a 32-bit pattern: $FFFFFFFF is -1.
    if (token.value <= 0xFFFFFFFF)
      token.value = static_cast<std::int32_t>(static_cast<std::uint32_t>(token.value));
    return token;
  }

  Token String(Token& token) {
    token.kind = TokenKind::String;
    for (;;) {
      if (Peek() == '\'') {
        Quoted(token.text);
      } else if (Peek() == '#') {
        Get();
        token.text += CharacterCode();
      } else {
        return token;
      }
    }
  }

  void Quoted(std::string& into) {
    Get();
    for (;;) {
      if (AtEnd() || Peek() == '\n' || Peek() == '\r') Fail(line_, "string without its closing quote");
      char c = Get();
      if (c == '\'') {
        if (Peek() != '\'') return;
        Get();
      }
      into += c;
    }
  }

  char CharacterCode() {
    std::uint32_t code = 0;
    bool hex = Peek() == '$';
    if (hex) Get();
    bool any = false;
    while (hex ? IsHexDigit(Peek()) : IsDigit(Peek())) {
      code =
          std::min<std::uint32_t>(code * (hex ? 16 : 10) + static_cast<std::uint32_t>(HexValue(Get())), 1000);
      any = true;
    }
    if (!any) Fail(line_, "'#' without a character code");
    if (code > 255) Fail(line_, "character code #" + std::to_string(code) + " is above 255");
    return static_cast<char>(code);
  }

  std::string_view text_;
  std::size_t position_ = 0;
  int line_ = 1;
};

class TextParser {
 public:
  explicit TextParser(std::string_view text) : lexer_(text) { Advance(); }

  ComponentRecord Root() {
    ComponentRecord root = Object(1);
    if (current_.kind != TokenKind::End)
      Fail(current_.line, "unexpected " + Describe(current_) + " after the root's 'end'");
    return root;
  }

 private:
  void Advance() { current_ = lexer_.Next(); }

  bool IsChar(char c) const { return current_.kind == TokenKind::Char && current_.ch == c; }
  bool IsSymbol(std::string_view word) const {
    if (current_.kind != TokenKind::Symbol || current_.text.size() != word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i)
      if (std::tolower(static_cast<unsigned char>(current_.text[i])) != word[i]) return false;
    return true;
  }
  bool AtObject() const { return IsSymbol("object") || IsSymbol("inherited") || IsSymbol("inline"); }

  [[noreturn]] void Unexpected(const std::string& wanted) const {
    Fail(current_.line, "expected " + wanted + " but found " + Describe(current_));
  }

  void Expect(char c) {
    if (!IsChar(c)) Unexpected(std::string("'") + c + "'");
    Advance();
  }

  static std::string ShortText(std::string text, const char* what, int line) {
    if (text.size() > kMaxShortString) Fail(line, std::string(what) + " longer than 255 characters");
    return text;
  }

  std::string Symbol(const char* what) {
    if (current_.kind != TokenKind::Symbol) Unexpected(what);
    std::string text = ShortText(current_.text, what, current_.line);
    Advance();
    return text;
  }

  ComponentRecord Object(int depth) {
    if (!AtObject()) Unexpected("'object'");
    if (depth > kMaxComponentNesting)
      Fail(current_.line, "objects nested deeper than " + std::to_string(kMaxComponentNesting) + " levels");
    ComponentRecord record;
    if (IsSymbol("inherited")) record.prefix = kPrefixBase | kInheritedFlag;
    if (IsSymbol("inline")) record.prefix = kPrefixBase | kInlineFlag;
    Advance();
    record.className = Symbol("a class name");
    if (IsChar(':')) {
      Advance();
      record.name = std::move(record.className);
      record.className = Symbol("a class name");
    }
    if (IsChar('[')) ChildPosition(record);
    // Without a prefix byte, a length byte of 0xF0..0xF7 would itself read as one.
    if ((record.className.size() & 0xF8) == 0xF0 && record.prefix == 0)
      Fail(current_.line, "a class name of " + std::to_string(record.className.size()) + " characters");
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
      case TokenKind::Integer:
        return Integer(false);
      case TokenKind::Real:
        return Real(false);
      case TokenKind::String:
        return String();
      case TokenKind::Symbol:
        return Identifier();
      case TokenKind::Char:
        break;
      case TokenKind::End:
        Unexpected("a value");
    }
    if (IsChar('-')) {
      Advance();
      if (current_.kind == TokenKind::Integer) return Integer(true);
      if (current_.kind == TokenKind::Real) return Real(true);
      Unexpected("a number after '-'");
    }
    if (IsChar('[')) return Set();
    if (IsChar('(')) return List(listDepth + 1);
    if (IsChar('{')) return Binary();
    Unexpected("a value");
  }

  PropertyValue Integer(bool negative) {
    if (current_.kind != TokenKind::Integer) Unexpected("an integer");
    std::int64_t value = negative ? -current_.value : current_.value;
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
      Fail(current_.line, "integer out of the 32-bit range");
    Advance();
    return SmallestIntegerValue(static_cast<std::int32_t>(value));
  }

  PropertyValue Real(bool negative) {
    std::optional<ExtendedBytes> bytes = DecimalToExtended((negative ? "-" : "") + current_.text);
    if (!bytes) Fail(current_.line, "the number " + current_.text + " is out of the extended range");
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
    int line = current_.line;
    Advance();
    while (IsChar('+')) {
      Advance();
      if (current_.kind != TokenKind::String) Unexpected("a string after '+'");
      value.text += current_.text;
      Advance();
    }
    value.text = ShortText(std::move(value.text), "a string", line);
    return value;
  }

  PropertyValue Identifier() {
    PropertyValue value;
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
    for (;;) {
      value.set.push_back(Symbol("a set member"));
      if (IsChar(']')) break;
      Expect(',');
    }
    Advance();
    return value;
  }

  PropertyValue List(int listDepth) {
    if (listDepth > kMaxComponentNesting)
      Fail(current_.line, "lists nested deeper than " + std::to_string(kMaxComponentNesting) + " levels");
    Advance();
    PropertyValue value;
    value.type = ValueType::List;
    while (!IsChar(')')) {
      // A null ends a list in the binary form, so it cannot be an item.
      if (IsSymbol("nil")) Fail(current_.line, "nil cannot be an item of a list");
      value.list.push_back(Value(listDepth));
    }
    Advance();
    return value;
  }

  PropertyValue Binary() {
    PropertyValue value;
    value.type = ValueType::Binary;
    value.binary = lexer_.HexData();
    Advance();
    return value;
  }

  Lexer lexer_;
  Token current_;
};

}  // namespace

ComponentRecord ParseComponentText(std::string_view text) {
  return TextParser(text).Root();
}
