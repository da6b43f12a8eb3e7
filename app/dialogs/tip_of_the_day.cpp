#include "app/dialogs/tip_of_the_day.h"

#include <cstdint>
#include <limits>
#include <vector>

#include "platform/os/files.h"
#include "platform/os/profile.h"

namespace {

constexpr const char* kCounterSection = "Tips_C";
constexpr const char* kCounterKey = "CurrentTip";

// The stored counter as an index, 0 for anything that is no index of a 16-bit counter.
int StoredTipIndex(const std::string& fileName) {
  const std::string text = GetPrivateProfileString(kCounterSection, kCounterKey, "", fileName);
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return 0;
  const int value = GetPrivateProfileInt(kCounterSection, kCounterKey, 0, fileName);
  return value <= std::numeric_limits<std::int16_t>::max() ? value : 0;
}

}  // namespace

std::string ReadNextTipFrom(const std::string& fileName, bool english) {
  const std::vector<std::string> tips =
      GetPrivateProfileKeyNames(english ? "Tips_E" : "Tips_F", fileName, kTipListBytes);
  if (tips.empty()) return kNoTipsText;
  int index = StoredTipIndex(fileName);
  if (index >= static_cast<int>(tips.size())) index = 0;
  WritePrivateProfileString(kCounterSection, kCounterKey, std::to_string(index + 1), fileName);
  return tips[static_cast<std::size_t>(index)];
}

std::string ReadNextTip(bool english) {
  const std::string folder = ProgramDir();
  const std::optional<std::string> found = FindFileIgnoringCase(folder, kTipsFileName);
  return ReadNextTipFrom(found ? *found : folder + "/" + kTipsFileName, english);
}
