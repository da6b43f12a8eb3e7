// Bank types and sounds made by hand for the tests of copying, swapping and dropping sounds.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/banktype/TSET.h"
#include "core/sounds/SoundNode.h"

namespace soundtest {

// A bank type of SoundSize-byte sounds, with a 4-character name, on Rows x Columns panels.
inline std::unique_ptr<TSET> Type(std::int16_t soundSize, std::uint8_t rows, std::uint8_t columns,
                                  std::int16_t sounds, bool library = false) {
  auto type = std::make_unique<TSET>(nullptr);
  type->SoundSize = soundSize;
  type->PanelRows = rows;
  type->PanelColumns = columns;
  type->SoundsPerBank = sounds;
  type->NameLength = 4;
  type->IsLibrary = library ? 1 : 0;
  return type;
}

inline std::unique_ptr<SoundNode> Sound(const TSET* type, std::vector<std::uint8_t> data,
                                        bool empty = false) {
  auto node = std::make_unique<SoundNode>();
  node->BankType = type;
  node->Data = std::move(data);
  node->Empty = empty ? 1 : 0;
  return node;
}

// Two sound layouts, one of them on another grid, and two libraries.
struct DropTypes {
  std::unique_ptr<TSET> synth = Type(8, 2, 6, 32);
  std::unique_ptr<TSET> twin = Type(8, 4, 3, 12);  // other grid and colours, same sound layout
  std::unique_ptr<TSET> small = Type(4, 2, 6, 16);
  std::unique_ptr<TSET> library = Type(0, 2, 6, 16, true);
  std::unique_ptr<TSET> library2 = Type(0, 2, 6, 16, true);
};

}  // namespace soundtest
