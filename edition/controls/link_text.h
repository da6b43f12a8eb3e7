// The link of a go-to button: "caption|edition caption|bank-type name¤number", where "¤" is the
// byte 0xA4 (the currency sign of the Windows ANSI code page) and the number gives the part and
// group offsets the linked window opens with.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

inline constexpr char kLinkNumberMark = '\xA4';

struct LinkParts {
  std::string Caption;                      // before the first "|"
  std::string EditionCaption;               // the target part before its "|"
  std::optional<std::string> BankTypeName;  // the target part after its "|"; none without one
  std::int32_t Number = 0;                  // after the first "¤"; 0 when missing or not a number
  // A window can be looked for: the first "|" exists and begins nothing, and no "¤" comes first.
  bool Leads = false;
};
LinkParts ParseLink(std::string_view text);

// A stored caption without "|" links to the window of that caption in the sound's own type.
std::string CompleteLinkText(const std::string& caption);

struct LinkOffsets {
  std::int16_t Part = 0;   // Number mod 32768, with the number's sign
  std::int16_t Group = 0;  // Number div 32768, truncated toward zero
};
// Raises ERangeError when the group offset does not fit 16 bits.
LinkOffsets LinkOffsetsOf(std::int32_t number);
