#include "core/sysex/checksum.h"

#include <string_view>

#include "core/sysex/SysExMessage.h"
#include "core/sysex/hex_text.h"
#include "core/sysex/sysex_template.h"
#include "platform/classlib/base/exceptions.h"

namespace {

std::span<const std::uint8_t> Recorded(const SysExMessage* record) {
  return record ? std::span<const std::uint8_t>(record->RecordedBytes) : std::span<const std::uint8_t>{};
}

std::uint32_t StartSum(const SysExMessage* record, std::int32_t start) {
  return static_cast<std::uint32_t>(start + (record ? record->ChecksumStart : 0));
}

std::uint8_t SimpleChecksum(std::uint32_t sum, std::uint8_t type) {
  const std::uint32_t s = sum & 0xFF;
  switch (type) {
    case 1:
      return static_cast<std::uint8_t>((128 - s % 128) % 128);
    case 2:
      return static_cast<std::uint8_t>((s + 127) % 128);
    case 3:
    case 6:
      return static_cast<std::uint8_t>(127 - s % 128);
    case 4:
      return static_cast<std::uint8_t>(s % 128);
    case 7:
      return static_cast<std::uint8_t>((16 - s % 16) % 16);
    case 8:
      return static_cast<std::uint8_t>((s + 15) % 16);
    case 9:
      return static_cast<std::uint8_t>(15 - s % 16);
    case 10:
      return static_cast<std::uint8_t>(s % 16);
    default:
      throw ERangeError("Checksum type " + std::to_string(type) + " is outside 1..11");
  }
}

// Every byte doubles the running sum after it is added; the start value only counts when there is
// no byte at all.
std::uint8_t RollingChecksum(std::span<const std::uint8_t> recorded, std::span<const std::uint8_t> data,
                             std::uint32_t start) {
  bool first = true;
  std::uint32_t sum = start;
  for (std::span<const std::uint8_t> part : {recorded, data})
    for (std::uint8_t b : part) {
      sum = first ? b : ((sum + b) * 2) % 128;
      first = false;
    }
  return static_cast<std::uint8_t>(sum & 0xFF);
}

// Four nibble bytes make one little-endian 16-bit word: high and low nibble of the low byte, then
// of the high byte.
std::vector<std::uint8_t> WordChecksum(std::span<const std::uint8_t> recorded,
                                       std::span<const std::uint8_t> data, std::uint32_t start) {
  static constexpr std::uint32_t kDataWeights[4] = {16, 1, 4096, 256};
  std::uint32_t sum = start;
  for (std::size_t i = 0; i < recorded.size(); ++i) sum += i % 2 == 0 ? recorded[i] : recorded[i] * 256u;
  for (std::size_t j = 0; j < data.size(); ++j) sum += data[j] * kDataWeights[j % 4];
  const std::uint32_t value = (0x15A3C - (sum & 0xFFFF)) & 0xFFFF;
  return {static_cast<std::uint8_t>((value >> 4) & 0xF), static_cast<std::uint8_t>(value & 0xF),
          static_cast<std::uint8_t>((value >> 12) & 0xF), static_cast<std::uint8_t>((value >> 8) & 0xF)};
}

}  // namespace

std::vector<std::uint8_t> ComputeChecksum(std::span<const std::uint8_t> data, const SysExMessage* record,
                                          std::int32_t start, std::uint8_t checksumType) {
  const std::span<const std::uint8_t> recorded = Recorded(record);
  const std::uint32_t startSum = StartSum(record, start);
  if (checksumType == 5) return {RollingChecksum(recorded, data, startSum)};
  if (checksumType == 11) return WordChecksum(recorded, data, startSum);
  std::uint32_t sum = startSum;
  for (std::uint8_t b : recorded) sum += b;
  for (std::uint8_t b : data) sum += b;
  return {SimpleChecksum(sum, checksumType)};
}

std::string InsertChecksum(std::string_view text, const SysExMessage& record, std::uint8_t checksumType) {
  std::string result(text);
  if (result.find('k') == std::string::npos) return result;
  const std::vector<std::uint8_t> checksum = ComputeChecksum(PayloadBytes(record), &record, 0, checksumType);
  ReplaceLetter(result, 'k', BytesToHexText(checksum));
  return result;
}
