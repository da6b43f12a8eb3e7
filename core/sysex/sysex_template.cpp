#include "core/sysex/sysex_template.h"

#include "core/banktype/TSET.h"
#include "core/sysex/SysExMessage.h"
#include "core/sysex/hex_text.h"

namespace {

void RecordTextBytes(SysExMessage* record, bool recordIt, std::string_view hexText, int times) {
  if (!record || !recordIt) return;
  const std::vector<std::uint8_t> bytes = HexTextToBytes(hexText, "filled-in value");
  for (int i = 0; i < times; ++i)
    record->RecordedBytes.insert(record->RecordedBytes.end(), bytes.begin(), bytes.end());
}

}  // namespace

std::string ChannelText(std::uint8_t channel) {
  if (channel >= 1 && channel <= 16) return HexDigits(static_cast<std::uint32_t>(channel - 1), 1);
  return HexDigits(channel, channel >= 16 ? 2 : 1);
}

std::string Base128Text(std::uint32_t value, int width, bool reversed) {
  std::string text;
  for (int i = width - 1; i >= 0; --i) {
    const std::uint32_t digit = i * 7 < 32 ? (value >> (i * 7)) & 0x7F : 0;
    const std::string pair = HexDigits(digit, 2);
    text = reversed ? pair + text : text + pair;
  }
  return text;
}

int ReplaceLetter(std::string& text, char letter, std::string_view replacement) {
  int count = 0;
  std::string result;
  result.reserve(text.size());
  for (char ch : text) {
    if (ch == letter) {
      result.append(replacement);
      ++count;
    } else {
      result.push_back(ch);
    }
  }
  text = std::move(result);
  return count;
}

std::string InsertChannel(std::string_view templ, std::uint8_t channel) {
  std::string text(templ);
  ReplaceLetter(text, 'c', ChannelText(channel));
  return text;
}

std::string InsertNumber(std::string_view templ, std::uint32_t number, int width, bool reversed,
                         SysExMessage* record, bool recordIt) {
  std::string text(templ);
  const std::string digits = Base128Text(number, width, reversed);
  RecordTextBytes(record, recordIt, digits, ReplaceLetter(text, 'n', digits));
  return text;
}

std::string ExpandTemplate(std::string_view templ, std::int32_t address, const TSET& bankType,
                           std::int32_t length, SysExMessage* record, bool withChannel,
                           std::uint32_t number) {
  const bool reversed = bankType.AddressReversed != 0;
  std::string text(templ);
  const std::string addressText =
      Base128Text(static_cast<std::uint32_t>(address), bankType.AddressWidth, reversed);
  RecordTextBytes(record, bankType.ChecksumHasAddress, addressText, ReplaceLetter(text, 'a', addressText));
  if (withChannel) text = InsertChannel(text, bankType.MidiChannel);
  text = InsertNumber(text, number, bankType.NumberWidth, bankType.NumberReversed != 0, record,
                      bankType.ChecksumHasNumber != 0);
  const std::string lengthText =
      Base128Text(static_cast<std::uint32_t>(length), bankType.AddressWidth, reversed);
  RecordTextBytes(record, bankType.ChecksumHasAddress, lengthText, ReplaceLetter(text, 'l', lengthText));
  return text;
}

std::string TemplateHead(std::string_view text) {
  const std::string_view head = text.substr(0, text.find('d'));
  return std::string(head.size() > 2 ? head.substr(2) : std::string_view{});
}

std::string TemplateTail(std::string_view text) {
  const std::size_t marker = text.find('d');
  return marker == std::string_view::npos ? std::string() : std::string(text.substr(marker + 1));
}
