// SysEx templates: hex digit pairs (upper case) with lower-case placeholder letters:
//   c channel, a address, l length, n sound number, k checksum, d where the sound data goes.
// Filled-in values are upper-case hex, so filling one placeholder never creates another. Texts
// keep every character: nothing is cut however long an expansion grows.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class TSET;
struct SysExMessage;

// The channel digit(s): Channel - 1 as one hex digit for 1..16; any other value in as many hex
// digits as it needs.
std::string ChannelText(std::uint8_t channel);
// Value as Width base-128 digits, one byte (two hex digits) each, most significant first, or least
// significant first when Reversed; higher digits are cut off.
std::string Base128Text(std::uint32_t value, int width, bool reversed);

std::string InsertChannel(std::string_view templ, std::uint8_t channel);
// Every 'n' replaced by Number as Width base-128 bytes; with RecordIt and a record, the bytes of
// every replacement are appended to the record's RecordedBytes.
std::string InsertNumber(std::string_view templ, std::uint32_t number, int width, bool reversed,
                         SysExMessage* record, bool recordIt);
// Fills 'a', 'c' (only WithChannel), 'n' and 'l' of a dump template; the record, when given,
// receives the address, number and length bytes the bank type's checksum covers. 'k' and 'd' stay.
std::string ExpandTemplate(std::string_view templ, std::int32_t address, const TSET& bankType,
                           std::int32_t length, SysExMessage* record, bool withChannel, std::uint32_t number);

// The text from its third character (after the "F0") up to, not including, the first 'd'.
std::string TemplateHead(std::string_view text);
// The text after the first 'd'; empty without one.
std::string TemplateTail(std::string_view text);

// Replaces every occurrence of the letter by Replacement; returns how many there were.
int ReplaceLetter(std::string& text, char letter, std::string_view replacement);
