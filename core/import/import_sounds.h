// Importing a foreign file, or a block of received bytes, into a new sound list through one of a
// bank type's import formats. The import shows the progress window while it runs and asks
// through ShowConfirm when a file is smaller than the format requires.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "core/import/import_pass.h"
#include "core/sounds/SoundNode.h"

class TSET;
struct ImportFormat;

// The file FileName, or with an empty FileName the first Size bytes (at most 65000) of Block.
// A format named as a raw format (ImportFormat.Raw) first keeps only the messages whose header
// matches the bank type's dump messages; when that gives no list, a second pass keeps every
// message. Nullptr when no pass gave a list. The progress window is hidden again on every way out.
// Raises as ImportSoundsFromFile does.
SoundList ImportSounds(const std::string& fileName, std::span<const std::uint8_t> block, std::int32_t size,
                       const TSET& bankType, const ImportFormat& format);

// The same, and when no list came back, why (the last pass's reason).
ImportResult ImportSoundsWithReason(const std::string& fileName, std::span<const std::uint8_t> block,
                                    std::int32_t size, const TSET& bankType, const ImportFormat& format);
