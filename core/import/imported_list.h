// Cutting processed import data into a new sound list.
#pragma once

#include <cstdint>
#include <span>

#include "core/import/import_layout.h"
#include "core/sounds/SoundNode.h"

class TSET;

// Layout.Count filled nodes of BankType, sound k copied from Layout.SoundStart(k). Types that keep
// names outside the data name every sound "No Name". The data must hold Layout.Needed bytes.
SoundList BuildImportedList(std::span<const std::uint8_t> data, const ImportLayout& layout,
                            const TSET& bankType);
