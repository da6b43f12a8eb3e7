#include "edition/tools/mixture_target.h"

#include <algorithm>
#include <cstddef>

#include "core/banks/bank_window.h"
#include "core/banks/bank_window_table.h"
#include "core/banktype/TSET.h"
#include "core/params/name_chars.h"
#include "core/sounds/SoundNode.h"

namespace {

// Compares addresses only: a node that has gone is never read.
bool InList(const SoundNode* list, const SoundNode* node) {
  for (const SoundNode* n = list; n; n = n->Next.get())
    if (n == node) return true;
  return false;
}

bool Filled(const SoundNode& node) {
  return !node.Empty && node.HasData() && node.BankType;
}

bool Matches(const SoundNode& source, const SoundNode& target) {
  return Filled(source) && !source.BankType->IsLibrary && source.BankType == target.BankType &&
         source.Data.size() == target.Data.size();
}

}  // namespace

std::optional<MixtureTarget> LiveMixtureTarget(BankWindow* bank, SoundNode* sound) {
  if (!IsOpenBankWindow(bank) || !InList(bank->SoundList.get(), sound) || !Filled(*sound))
    return std::nullopt;
  return MixtureTarget{bank, sound};
}

std::vector<SoundChoice> MixtureSources(const MixtureTarget& target) {
  std::vector<SoundChoice> choices =
      SoundChoices(target.Bank->SoundList.get(), false, false, target.Sound->BankType);
  std::erase_if(choices, [&](const SoundChoice& c) { return !Matches(*c.Node, *target.Sound); });
  return choices;
}

bool IsLiveSource(const MixtureTarget& target, const SoundNode* source) {
  return InList(target.Bank->SoundList.get(), source) && Matches(*source, *target.Sound);
}

bool MixIntoTarget(const MixtureTarget& target, const MixtureNodes& sources, const MixWeights& weights) {
  for (const SoundNode* source : {sources.Right, sources.Left, sources.Top, sources.Bottom})
    if (!IsLiveSource(target, source)) return false;
  const TSET& type = *target.Sound->BankType;
  std::size_t nameBegin = 0;
  std::size_t nameEnd = 0;
  if (GetNameLength(type) > 0) {
    nameBegin = type.NameOffset;
    nameEnd = nameBegin + type.NameLength;
  }
  MixSounds(target.Sound->Data,
            {sources.Right->Data, sources.Left->Data, sources.Top->Data, sources.Bottom->Data}, weights,
            nameBegin, nameEnd);
  target.Bank->Modified = 1;
  return true;
}
