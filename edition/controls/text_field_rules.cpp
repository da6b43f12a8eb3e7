#include "edition/controls/text_field_rules.h"

#include "core/banktype/TSET.h"
#include "core/params/name_chars.h"

std::int64_t CharacterParam(std::int32_t start32, std::int64_t k, std::uint8_t nameEncoding) {
  std::int64_t start = start32;
  switch (nameEncoding) {
    case 0:
      return start + k;
    case 1:
      return start + 1 + 2 * k;
    default:
      return start + 2 * k;
  }
}

std::vector<std::int32_t> CharacterParams(std::int32_t start, std::int32_t length, std::uint8_t nameEncoding,
                                          std::int32_t soundSize) {
  std::vector<std::int32_t> params;
  if (start < 0) return params;
  for (std::int64_t k = 0; k < length; ++k) {
    std::int64_t param = CharacterParam(start, k, nameEncoding);
    if (param >= soundSize) break;
    params.push_back(static_cast<std::int32_t>(param));
  }
  return params;
}

std::string TextFromCodes(const std::string& codes, const TSET& bankType) {
  if (!bankType.NameRawChars) return DeviceCharsToName(codes, bankType);
  std::string text = codes;
  for (char& c : text)
    if (static_cast<unsigned char>(c) < 32) c = ' ';
  return text;
}

std::string CodesToWrite(const std::string& text, const TSET& bankType) {
  std::string written = (text + std::string(61, ' ')).substr(0, 255);
  return bankType.NameRawChars ? written : NameToDeviceChars(written, bankType);
}

std::uint8_t CodeAt(const std::string& written, std::int32_t k) {
  return k >= 0 && static_cast<size_t>(k) < written.size()
             ? static_cast<std::uint8_t>(written[static_cast<size_t>(k)])
             : std::uint8_t{' '};
}

std::string StoredNameFrom(const std::string& written) {
  return (written + std::string(16, ' ')).substr(0, 16);
}
