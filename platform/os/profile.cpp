/*
 * Reads and writes single settings in a profile file without keeping anything in memory between
 * calls. Each read loads the whole file and lets the profile text functions find the section and
 * key. A write loads the text, has the one line edited in memory and then replaces the file's
 * contents, so a change made through one call is seen by the next.
 */
#include "platform/os/profile.h"

#include "platform/os/files.h"
#include "platform/os/profile_text.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <optional>

namespace {

std::string fileText(const std::string& fileName) {
  return ReadFileBytes(fileName).value_or(std::string());
}

// Stops at the first character that is not a digit: "12abc" gives 12, "-" gives 0.
int leadingInteger(std::string_view text) {
  std::size_t i = 0;
  const bool negative = !text.empty() && text[0] == '-';
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) ++i;
  std::int64_t value = 0;
  // One above the int maximum, so that -2147483648 still comes out exactly. Capping at each digit
  // keeps the product far inside 64 bits however long the text is.
  constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<int>::max()} + 1;
  for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
    value = std::min(value * 10 + (text[i] - '0'), kLimit);
  }
  if (negative) value = -value;
  return static_cast<int>(
      std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

int GetPrivateProfileInt(std::string_view section, std::string_view key, int defaultValue,
                         const std::string& fileName) {
  const std::optional<std::string> value = ProfileValue(fileText(fileName), section, key);
  if (!value || value->empty()) return defaultValue;
  return leadingInteger(*value);
}

std::string GetPrivateProfileString(std::string_view section, std::string_view key,
                                    std::string_view defaultValue, const std::string& fileName) {
  return ProfileValue(fileText(fileName), section, key).value_or(std::string(defaultValue));
}

std::vector<std::string> GetPrivateProfileKeyNames(std::string_view section, const std::string& fileName,
                                                   std::size_t listBytes) {
  std::vector<std::string> names = ProfileKeyNames(fileText(fileName), section);
  std::size_t used = 1;  // the list's closing zero byte
  std::size_t fitting = 0;
  for (; fitting < names.size(); ++fitting) {
    const std::size_t need = names[fitting].size() + 1;
    // The first test keeps the unsigned subtraction from wrapping when listBytes is 0. Names "ab"
    // and "cde" need 1 + 3 + 4 = 8 bytes; with 7 only "ab" is returned.
    if (listBytes < used || listBytes - used < need) break;
    used += need;
  }
  names.resize(fitting);
  return names;
}

bool WritePrivateProfileString(std::string_view section, std::string_view key, std::string_view value,
                               const std::string& fileName) {
  // A missing file counts as empty text, which lets the first write create it.
  const std::optional<std::string> current = FileExists(fileName) ? ReadFileBytes(fileName) : std::string();
  // An existing file we cannot read is never replaced by a fresh one.
  if (!current) return false;
  const std::optional<std::string> changed = WithProfileValue(*current, section, key, value);
  if (!changed) return false;
  return ReplaceFileContents(fileName, *changed);
}
