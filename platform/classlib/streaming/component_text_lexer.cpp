/*
 * Splits the text into tokens on demand, one for each call of Next, which picks a scanning method
 * by the first character. Get alone moves the position and counts lines. It does not test for the
 * end, so callers look first with Peek or AtEnd; Peek gives a zero character past the end, which
 * stops the scanning loops. HexData is a second way of reading, to be called straight after the
 * '{' token and before another Next.
 */
#include "platform/classlib/streaming/component_text_lexer.h"

#include <algorithm>
#include <cctype>

#include "platform/classlib/base/exceptions.h"

namespace {

// Far above the 32-bit range, yet 16 times this plus a digit still fits 64 bits. Clamping after
// each digit therefore cannot overflow, and an overlong number stays recognisably too large.
constexpr std::int64_t kSaturated = std::int64_t{1} << 40;

bool IsLetter(char c) {
  // The cast is needed because the character functions are undefined for negative values, which a
  // char above 127 may be.
  return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}
bool IsDigit(char c) {
  return std::isdigit(static_cast<unsigned char>(c)) != 0;
}
bool IsHexDigit(char c) {
  return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

// Expects a character that passed IsHexDigit; 'F' becomes 'f' - 'a' + 10, or 15.
int HexValue(char c) {
  return IsDigit(c) ? c - '0' : std::tolower(static_cast<unsigned char>(c)) - 'a' + 10;
}

}  // namespace

void FailAtTextLine(int line, const std::string& problem) {
  throw EReadError("Component text line " + std::to_string(line) + ": " + problem);
}

std::string DescribeTextToken(const TextToken& token) {
  switch (token.kind) {
    case TextTokenKind::Symbol:
    case TextTokenKind::Real:
      return "'" + token.text + "'";
    case TextTokenKind::Integer:
      return "a number";
    case TextTokenKind::String:
      return "a string";
    case TextTokenKind::Char:
      return std::string("'") + token.ch + "'";
    case TextTokenKind::End:
      return "the end of the text";
  }
  return "?";
}

TextToken ComponentTextLexer::Next() {
  SkipSpace();
  TextToken token;
  // Taken after the space is skipped, so the token carries the line it starts on.
  token.line = line_;
  // A new token has kind End, so calls after the last token keep returning End.
  if (AtEnd()) return token;
  char c = Peek();
  if (IsLetter(c)) return Symbol(token);
  if (IsDigit(c)) return Number(token);
  if (c == '$') return HexNumber(token);
  if (c == '\'' || c == '#') return String(token);
  token.kind = TextTokenKind::Char;
  token.ch = Get();
  return token;
}

std::vector<std::uint8_t> ComponentTextLexer::HexData() {
  std::vector<std::uint8_t> bytes;
  int high = -1;
  for (;;) {
    SkipSpace();
    if (AtEnd()) FailAtTextLine(line_, "binary data without its closing '}'");
    char c = Get();
    if (c == '}') break;
    if (!IsHexDigit(c))
      FailAtTextLine(line_, std::string("'") + c + "' in binary data is not a hexadecimal digit");
    // high holds the first digit of a pair and is -1 between pairs. Space may split a pair: 4, a
    // line break and 1 still give 0x41.
    if (high < 0) {
      high = HexValue(c);
    } else {
      bytes.push_back(static_cast<std::uint8_t>(high * 16 + HexValue(c)));
      high = -1;
    }
  }
  if (high >= 0) FailAtTextLine(line_, "binary data with an odd number of hexadecimal digits");
  return bytes;
}

char ComponentTextLexer::Get() {
  char c = text_[position_++];
  if (c == '\n') ++line_;
  return c;
}

void ComponentTextLexer::SkipSpace() {
  while (!AtEnd() && static_cast<unsigned char>(Peek()) <= ' ') Get();
}

TextToken ComponentTextLexer::Symbol(TextToken& token) {
  token.kind = TextTokenKind::Symbol;
  for (;;) {
    while (IsLetter(Peek()) || IsDigit(Peek())) token.text += Get();
    // A dot belongs to the symbol only before a letter: Font.Name is one symbol, while "end."
    // leaves the dot as the next token.
    if (Peek() != '.' || !IsLetter(Peek(1))) break;
    token.text += Get();
  }
  return token;
}

void ComponentTextLexer::Digits(std::string& into) {
  while (IsDigit(Peek())) into += Get();
}

TextToken ComponentTextLexer::Number(TextToken& token) {
  Digits(token.text);
  bool real = false;
  // Without a digit after it the dot is left alone, so "1." is the integer 1 followed by a dot.
  if (Peek() == '.' && IsDigit(Peek(1))) {
    real = true;
    token.text += Get();
    Digits(token.text);
  }
  // Looks ahead before taking anything: 2e5 is a real, but "2e-" is the integer 2 followed by the
  // symbol e. The second Get below takes the sign or the first digit.
  if ((Peek() == 'e' || Peek() == 'E') &&
      (IsDigit(Peek(1)) || ((Peek(1) == '+' || Peek(1) == '-') && IsDigit(Peek(2))))) {
    real = true;
    token.text += Get();
    token.text += Get();
    Digits(token.text);
  }
  if (real) {
    token.kind = TextTokenKind::Real;
    return token;
  }
  token.kind = TextTokenKind::Integer;
  for (char d : token.text) token.value = std::min<std::int64_t>(token.value * 10 + (d - '0'), kSaturated);
  return token;
}

TextToken ComponentTextLexer::HexNumber(TextToken& token) {
  Get();
  // The pattern rule below goes by value, not by digit count: $FFFF stays 65535, while $80000000
  // becomes -2147483648. Larger values stay positive for the parser's range check to refuse.
  token.kind = TextTokenKind::Integer;
  if (!IsHexDigit(Peek())) FailAtTextLine(line_, "'$' without hexadecimal digits");
  while (IsHexDigit(Peek()))
    token.value = std::min<std::int64_t>(token.value * 16 + HexValue(Get()), kSaturated);
  // Like the class library's parser, eight hex digits are a 32-bit pattern: $FFFFFFFF is -1.
  if (token.value <= 0xFFFFFFFF)
    token.value = static_cast<std::int32_t>(static_cast<std::uint32_t>(token.value));
  return token;
}

TextToken ComponentTextLexer::String(TextToken& token) {
  token.kind = TextTokenKind::String;
  // Parts join only when they touch: 'a'#13'b' is one string of three characters, and a space ends
  // it.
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

void ComponentTextLexer::Quoted(std::string& into) {
  Get();
  for (;;) {
    if (AtEnd() || Peek() == '\n' || Peek() == '\r')
      FailAtTextLine(line_, "string without its closing quote");
    char c = Get();
    if (c == '\'') {
      // Two quotes in a row stand for one, so 'it''s' gives it's; a single quote closes the part.
      if (Peek() != '\'') return;
      Get();
    }
    into += c;
  }
}

char ComponentTextLexer::CharacterCode() {
  std::uint32_t code = 0;
  bool hex = Peek() == '$';
  if (hex) Get();
  bool any = false;
  while (hex ? IsHexDigit(Peek()) : IsDigit(Peek())) {
    // The clamp prevents overflow and stays above 255, so the check below still refuses the code;
    // #5000 is reported as 1000. HexValue serves decimal digits as well.
    code =
        std::min<std::uint32_t>(code * (hex ? 16 : 10) + static_cast<std::uint32_t>(HexValue(Get())), 1000);
    any = true;
  }
  if (!any) FailAtTextLine(line_, "'#' without a character code");
  if (code > 255) FailAtTextLine(line_, "character code #" + std::to_string(code) + " is above 255");
  return static_cast<char>(code);
}
