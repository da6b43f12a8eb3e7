#include "core/sysex/sysex_match.h"

#include <algorithm>
#include <limits>

#include "core/banktype/TSET.h"
#include "core/codec/bank_type_coding.h"
#include "core/codec/codec.h"
#include "core/sounds/huge_buffer.h"
#include "core/sysex/hex_text.h"
#include "core/sysex/sysex_build.h"
#include "core/sysex/sysex_template.h"

namespace {

// A character of the expected text against one nibble: placeholders that cannot be known before
// the message arrives (channel, checksum) match anything.
bool NibbleMatches(char expected, std::uint8_t nibble) {
  if (expected == 'c' || expected == 'k') return true;
  return HexDigitValue(expected) == nibble;
}

// The payload length that the first message of a dump carries: in the split-group modes the
// encoded size of the first group's sound bytes.
std::int32_t FirstMessageLength(const TSET& bankType) {
  const BankTypeCoding coding(bankType);
  const auto encoded = [&](std::int32_t soundBytes) {
    const std::size_t size = EncodedSize(static_cast<std::size_t>(std::max(soundBytes, 0)), coding.Coding());
    return static_cast<std::int32_t>(std::min<std::size_t>(size, std::numeric_limits<std::int32_t>::max()));
  };
  if (bankType.DumpMode == 2 || bankType.DumpMode == 3) return encoded(GetGroupDataSize(1, bankType));
  return encoded(bankType.GroupSize[0]);
}

std::int32_t CountedDigits(std::string_view text, const TSET& bankType) {
  std::int32_t digits = 0;
  for (char ch : text) {
    switch (ch) {
      case 'a':
      case 'l':
        digits += 2 * bankType.AddressWidth;
        break;
      case 'n':
        digits += 2 * bankType.NumberWidth;
        break;
      case 'k':
        digits += bankType.ChecksumType == 11 ? 8 : 2;
        break;
      case 'c':  // as many digits as the channel is written with (two outside 1..16)
        digits += static_cast<std::int32_t>(ChannelText(bankType.MidiChannel).size());
        break;
      default:
        digits += 1;
    }
  }
  return digits / 2;
}

}  // namespace

bool MatchReceivedHeader(const TSET& bankType, std::span<const std::uint8_t> bytes) {
  const std::string text = ExpandTemplate(bankType.SoundTemplate, bankType.StartAddress, bankType,
                                          FirstMessageLength(bankType), nullptr, false, 0);
  const std::string_view header = std::string_view(text).substr(0, text.find('d'));
  for (std::size_t i = 0; i < header.size(); i += 2) {
    const std::size_t byteIndex = i / 2;
    if (byteIndex >= bytes.size()) return false;
    const std::uint8_t byte = bytes[byteIndex];
    if (!NibbleMatches(header[i], byte >> 4)) return false;
    if (i + 1 < header.size() && !NibbleMatches(header[i + 1], byte & 0xF)) return false;
  }
  return true;
}

std::int32_t TemplateHeaderLength(const TSET& bankType) {
  const std::string_view templ = bankType.SoundTemplate;
  return CountedDigits(templ.substr(0, templ.find('d')), bankType);
}

std::int32_t TemplateTrailerLength(const TSET& bankType) {
  const std::string_view templ = bankType.SoundTemplate;
  const std::size_t marker = templ.find('d');
  return CountedDigits(marker == std::string_view::npos ? templ : templ.substr(marker + 1), bankType);
}

TSYSEXMASK::TSYSEXMASK(const TSET& bankType)
    : Messages(BuildBankDump(bankType, nullptr, bankType.SoundTemplate, false, false, false, false)) {
  Count = static_cast<std::uint16_t>(std::min(CountMessages(Messages.get()), 0xFFFF));
  const std::string text = ExpandTemplate(bankType.SoundTemplate, 0, bankType, 1, nullptr, false, 0);
  const std::size_t channel = text.find('c');
  ChannelPos = channel == std::string::npos
                   ? -2
                   : static_cast<std::int16_t>(std::min<std::size_t>(channel + 1, 0x7FFF) - 2);
  for (const SysExMessage* message = Messages.get(); message && byIndex_.size() < Count;
       message = message->Next.get())
    byIndex_.push_back(message);
}

const SysExMessage* TSYSEXMASK::GetMessage(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= byIndex_.size()) return nullptr;
  return byIndex_[static_cast<std::size_t>(index)];
}

template <class ByteAt>
bool TSYSEXMASK::Match(ByteAt byteAt, std::int32_t size, bool skipLengthPrefix, int index) const {
  const SysExMessage* message = GetMessage(index);
  if (!message) return false;
  std::int32_t position = 1;
  if (skipLengthPrefix) {
    while (position < size && byteAt(position) >= 0x80) ++position;
    ++position;
  }
  if (position >= size) return false;
  const std::vector<std::uint8_t>& header = message->HeaderBytes;
  for (std::size_t i = 0; i < header.size() && position < size; ++i, ++position) {
    const std::uint8_t byte = byteAt(position);
    const auto first = static_cast<std::int32_t>(2 * i + 1);  // hex digits counted from 1, as ChannelPos is
    const bool highFree = first == ChannelPos;
    const bool lowFree = first + 1 == ChannelPos;
    if (!highFree && header[i] >> 4 != byte >> 4) return false;
    if (!lowFree && (header[i] & 0xF) != (byte & 0xF)) return false;
  }
  return true;
}

bool TSYSEXMASK::MatchMessage(std::span<const std::uint8_t> data, bool skipLengthPrefix, int index) const {
  const auto size =
      static_cast<std::int32_t>(std::min<std::size_t>(data.size(), std::numeric_limits<std::int32_t>::max()));
  return Match([&](std::int32_t p) { return data[static_cast<std::size_t>(p)]; }, size, skipLengthPrefix,
               index);
}

bool TSYSEXMASK::MatchMessage(const HugeBuffer& buffer, std::int32_t position, std::int32_t size,
                              bool skipLengthPrefix, int index) const {
  const std::int32_t available = std::max(0, std::min(size, buffer.Size() - position));
  return Match([&](std::int32_t p) { return HugeBufferAt(buffer, position + p); }, available,
               skipLengthPrefix, index);
}

const TSYSEXMASK& ImportMaskOf(const TSET& bankType) {
  if (!bankType.ImportMask) bankType.ImportMask = std::make_shared<const TSYSEXMASK>(bankType);
  return static_cast<const TSYSEXMASK&>(*bankType.ImportMask);
}
