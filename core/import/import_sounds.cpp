#include "core/import/import_sounds.h"

#include "core/banktype/ImportFormat.h"
#include "core/common/progress.h"

namespace {

// Shown for the import's lifetime, hidden however it ends.
class ImportProgress {
 public:
  explicit ImportProgress(const std::string& fileName) {
    FMessage().ShowProgress("Importing file " + fileName + " ...", 0, 0, 0, 0);
  }
  ~ImportProgress() { FMessage().HideProgress(); }
  ImportProgress(const ImportProgress&) = delete;
  ImportProgress& operator=(const ImportProgress&) = delete;
};

}  // namespace

ImportResult ImportSoundsWithReason(const std::string& fileName, std::span<const std::uint8_t> block,
                                    std::int32_t size, const TSET& bankType, const ImportFormat& format) {
  const ImportProgress progress(fileName);
  const ImportSource source{fileName, block, size};
  ImportResult result = ImportSoundsFromFile(source, format, format.Raw != 0, bankType);
  if (format.Raw && !result.List) result = ImportSoundsFromFile(source, format, false, bankType);
  return result;
}

SoundList ImportSounds(const std::string& fileName, std::span<const std::uint8_t> block, std::int32_t size,
                       const TSET& bankType, const ImportFormat& format) {
  return ImportSoundsWithReason(fileName, block, size, bankType, format).List;
}
