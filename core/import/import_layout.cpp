#include "core/import/import_layout.h"

#include <algorithm>
#include <string>

#include "core/banktype/ImportFormat.h"
#include "core/banktype/TSET.h"
#include "core/import/import_errors.h"

namespace {

void RequireNotNegative(std::int64_t value, const char* field, const std::string& owner) {
  if (value < 0)
    throw EImportFormatError(owner + ": " + field + " " + std::to_string(value) +
                             " is negative; it must be 0 or more");
}

}  // namespace

ImportLayout ImportLayoutOf(const TSET& bankType, const ImportFormat& format) {
  const std::string owner = "Import format \"" + format.Name + "\" of bank type \"" + bankType.Name + "\"";
  RequireNotNegative(format.HeaderSize, "header size", owner);
  RequireNotNegative(format.Gap, "gap", owner);
  RequireNotNegative(format.TrailerSkip, "trailer skip", owner);
  RequireNotNegative(bankType.SoundSize, "sound size", "Bank type \"" + bankType.Name + "\"");
  ImportLayout layout;
  layout.HeaderSize = format.HeaderSize;
  layout.SoundSize = bankType.SoundSize;
  layout.Gap = format.Gap;
  // A type without slots still gets its one node, so the data must hold that one sound.
  layout.Count = std::max<std::int32_t>(bankType.SoundsPerBank, 1);
  layout.Needed = layout.SoundStart(layout.Count - 1) + layout.SoundSize;
  return layout;
}
