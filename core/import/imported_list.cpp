#include "core/import/imported_list.h"

#include "core/banktype/TSET.h"
#include "core/params/name_chars.h"

SoundList BuildImportedList(std::span<const std::uint8_t> data, const ImportLayout& layout,
                            const TSET& bankType) {
  const bool storedNames = GetNameLength(bankType) == 0;
  SoundList first;
  SoundNode* last = nullptr;
  for (std::int32_t k = 0; k < layout.Count; ++k) {
    auto node = std::make_unique<SoundNode>();
    node->BankType = &bankType;
    node->Empty = 0;
    const auto sound = data.subspan(static_cast<std::size_t>(layout.SoundStart(k)),
                                    static_cast<std::size_t>(layout.SoundSize));
    node->Data.assign(sound.begin(), sound.end());
    // Set directly: a name field too short for one character must not be written into the data.
    if (storedNames) node->StoredName = "No Name";
    SoundNode* added = node.get();
    (last ? last->Next : first) = std::move(node);
    last = added;
  }
  return first;
}
