// Any bytes as PWINIT.INI: reading never reads outside the data, and whatever it took is written
// and read back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/settings/settings_record.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  SettingsRecord read;
  ParseSettingsFile(bytes, read);
  if (read.Sequence.Events.size() > kMaxStoredSequenceEvents) std::abort();
  SettingsRecord again;
  ParseSettingsFile(FormatSettingsFile(read), again);
  if (!(again == read)) std::abort();
  return 0;
}
