#include "core/banks/sound_moves.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "core/banktype/TSET.h"
#include "core/sounds/SoundNode.h"

namespace {

std::size_t BlockSize(const TSET& type) {
  return static_cast<std::size_t>(std::max<std::int16_t>(type.SoundSize, 0));
}

// Gives Node a block of exactly Size bytes: the bytes it had, cut or followed by zeros.
void FitBlock(SoundNode& node, std::size_t size) {
  node.Data.resize(size, 0);
}

// A node of a bank that is no library holds a block of the bank type's size.
void FitToBank(SoundNode& node, const TSET& bank) {
  if (!bank.IsLibrary) FitBlock(node, BlockSize(bank));
}

}  // namespace

void CopySound(const SoundNode& source, const TSET& targetBank, SoundNode& target) {
  target.BankType = targetBank.IsLibrary ? source.BankType : &targetBank;
  if (!source.Empty) {
    const std::size_t size = target.BankType ? BlockSize(*target.BankType) : source.Data.size();
    std::vector<std::uint8_t> block(size, 0);
    std::copy_n(source.Data.begin(), std::min(size, source.Data.size()), block.begin());
    target.Data = std::move(block);
    if (source.StoredName) target.StoredName = source.StoredName;
    target.Empty = 0;
  } else {
    if (targetBank.IsLibrary) {
      target.Data.clear();
      target.StoredName.reset();
    }
    target.Empty = 1;
  }
  FitToBank(target, targetBank);
}

void SwapSounds(SoundNode& source, const TSET& sourceBank, SoundNode& target, const TSET& targetBank) {
  if (&source == &target) return;
  const TSET* sourceType = source.BankType;
  const TSET* targetType = target.BankType;
  std::swap(source.Data, target.Data);
  std::swap(source.StoredName, target.StoredName);
  std::swap(source.Empty, target.Empty);
  target.BankType = targetBank.IsLibrary ? sourceType : &targetBank;
  source.BankType = sourceBank.IsLibrary ? targetType : &sourceBank;
  FitToBank(target, targetBank);
  FitToBank(source, sourceBank);
}

int AppendSounds(SoundNode* list, const TSET& bankType, SoundNode* source) {
  int moved = 0;
  for (SoundNode* slot = list; slot && source; slot = slot->Next.get()) {
    if (!slot->Empty) continue;
    slot->BankType = bankType.IsLibrary && source->BankType ? source->BankType : &bankType;
    // An empty source leaves the slot its own block.
    if (!source->Empty || bankType.IsLibrary) {
      slot->Data = std::move(source->Data);
      slot->StoredName = std::move(source->StoredName);
      slot->Empty = source->Empty;
      moved += source->Empty ? 0 : 1;
    }
    source->Data.clear();
    source->StoredName.reset();
    source->Empty = 1;
    FitToBank(*slot, bankType);
    source = source->Next.get();
  }
  return moved;
}
