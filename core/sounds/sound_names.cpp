#include "core/sounds/sound_names.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "core/banktype/TSET.h"
#include "core/params/name_chars.h"
#include "core/sounds/SoundNode.h"

namespace {

constexpr std::size_t kMaxShownName = 55;
constexpr std::size_t kStoredNameLength = 16;
constexpr std::uint8_t kBlank = 32;

// The byte positions of the name characters in the data, in character order.
std::vector<std::size_t> NamePositions(const TSET& bankType) {
  std::vector<std::size_t> positions;
  const std::size_t end = std::size_t{bankType.NameOffset} + bankType.NameLength;
  const std::size_t step = bankType.NameEncoding == 0 ? 1 : 2;
  std::size_t p = std::size_t{bankType.NameOffset} + (bankType.NameEncoding == 1 ? 1 : 0);
  for (; p < end; p += step) positions.push_back(p);
  return positions;
}

std::string ReadNameCodes(const SoundNode& node, const TSET& bankType, std::size_t count) {
  std::string codes;
  for (std::size_t p : NamePositions(bankType)) {
    if (codes.size() == count) break;
    std::uint8_t code = p < node.Data.size() ? node.Data[p] : kBlank;
    if (bankType.NameRawChars && code < kBlank) code = kBlank;
    codes.push_back(static_cast<char>(code));
  }
  return codes;
}

}  // namespace

std::string GetSoundName(const SoundNode& node) {
  if (!node.BankType) return "INIT.DATA";
  const TSET& bankType = *node.BankType;
  if (bankType.IsLibrary) return "INIT.DATA";
  const int nameLength = GetNameLength(bankType);
  if (nameLength == 0) return node.StoredName.value_or("");
  const std::size_t count = std::min<std::size_t>(static_cast<std::size_t>(nameLength), kMaxShownName);
  if (node.Empty) {
    std::string shown = "INIT.DATA";
    shown.resize(kMaxShownName, ' ');
    return shown.substr(0, count);
  }
  const std::string codes = ReadNameCodes(node, bankType, count);
  return bankType.NameRawChars ? codes : DeviceCharsToName(codes, bankType);
}

void SetSoundName(SoundNode& node, const std::string& name) {
  if (!node.BankType) return;
  const TSET& bankType = *node.BankType;
  if (GetNameLength(bankType) == 0) {
    std::string stored = name.substr(0, std::min(name.find('\0'), kStoredNameLength));
    node.StoredName = std::move(stored);
  }
  const std::string codes = bankType.NameRawChars ? name.substr(0, 255) : NameToDeviceChars(name, bankType);
  std::size_t k = 0;
  for (std::size_t p : NamePositions(bankType)) {
    const std::uint8_t code = k < codes.size() ? static_cast<std::uint8_t>(codes[k]) : kBlank;
    if (p < node.Data.size()) node.Data[p] = code;
    ++k;
  }
}

void TextDelete(std::string& s, std::int32_t index, std::int32_t count) {
  if (index < 1 || count <= 0 || static_cast<std::size_t>(index) > s.size()) return;
  s.erase(static_cast<std::size_t>(index - 1), static_cast<std::size_t>(count));
}
