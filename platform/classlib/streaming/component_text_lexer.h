// The tokens of the class library's text form of a component stream.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

enum class TextTokenKind { Symbol, Integer, Real, String, Char, End };

struct TextToken {
  TextTokenKind kind = TextTokenKind::End;
  std::string text;        // Symbol (dots included), Real (as written), String (decoded)
  std::int64_t value = 0;  // Integer (decimal magnitudes saturate far outside 32 bits)
  char ch = 0;             // Char
  int line = 1;
};

// Raises EReadError "Component text line N: Problem".
[[noreturn]] void FailAtTextLine(int line, const std::string& problem);
// How a token is named in error messages ("'end'", "a number").
std::string DescribeTextToken(const TextToken& token);

class ComponentTextLexer {
 public:
  explicit ComponentTextLexer(std::string_view text) : text_(text) {}

  // Strings join their quoted parts and #nn codes; "$hex" integers are 32-bit patterns.
  TextToken Next();
  // The hexadecimal digits of binary data, right after its '{', up to and including the '}'.
  std::vector<std::uint8_t> HexData();

 private:
  bool AtEnd() const { return position_ >= text_.size(); }
  char Peek(std::size_t ahead = 0) const {
    return position_ + ahead < text_.size() ? text_[position_ + ahead] : '\0';
  }
  char Get();
  void SkipSpace();
  void Digits(std::string& into);
  TextToken Symbol(TextToken& token);
  TextToken Number(TextToken& token);
  TextToken HexNumber(TextToken& token);
  TextToken String(TextToken& token);
  void Quoted(std::string& into);
  char CharacterCode();

  std::string_view text_;
  std::size_t position_ = 0;
  int line_ = 1;
};
