#include "app/multicopy/multi_copy_sources.h"

#include <algorithm>

#include "core/bankfile/bank_files.h"
#include "core/banks/bank_window.h"
#include "core/banktype/TSET.h"
#include "core/banktype/TSLIST.h"
#include "core/common/progress.h"
#include "core/import/import_sounds.h"
#include "core/params/name_chars.h"

namespace {

// Takes the nodes of List one by one, each unlinked from the next, and keeps those of a type that
// passes the filter.
void AddPassing(SoundList list, const TSET* filter, PickedList& into) {
  while (list) {
    SoundList rest = std::move(list->Next);
    if (DevFilter(list->BankType, filter)) AddPicked(into, std::move(list));
    list = std::move(rest);
  }
}

SoundList CopyOfSound(const SoundNode& node) {
  auto copy = std::make_unique<SoundNode>();
  copy->BankType = node.BankType;
  copy->Empty = 0;
  const auto size = static_cast<std::size_t>(std::max<std::int16_t>(node.BankType->SoundSize, 0));
  copy->Data.assign(size, 0);
  std::copy_n(node.Data.begin(), std::min(size, node.Data.size()), copy->Data.begin());
  // A sound without a stored name gets an empty one: zeros when it is written.
  if (GetNameLength(*node.BankType) == 0) copy->StoredName = node.StoredName.value_or("");
  return copy;
}

}  // namespace

bool DevFilter(const TSET* type, const TSET* chosen) {
  if (!chosen) return true;
  return type && type == chosen;
}

void GatherBankFile(const std::string& fileName, const TSET* filter, PickedList& into) {
  BankReadResult read = ReadBankFile(fileName, BankReadFlags{false, false, true}, nullptr);
  AddPassing(std::move(read.List), filter, into);
}

void GatherOpenBank(const BankWindow& bank, const TSET* filter, PickedList& into) {
  for (const SoundNode* node = bank.SoundList.get(); node; node = node->Next.get())
    if (!node->Empty && node->BankType && DevFilter(node->BankType, filter))
      AddPicked(into, CopyOfSound(*node));
}

void GatherImport(const ImportFileSource& source, const TSET* filter, PickedList& into) {
  if (!source.Format || !BankTypes) return;
  const TSET* type = FindBankTypeOfFormat(source.Format, *BankTypes);
  if (!type || !DevFilter(type, filter)) return;
  AddPassing(ImportSounds(source.FileName, {}, 0, *type, *source.Format), nullptr, into);
}

void GatherSources(const MultiCopySources& sources, const TSET* filter, PickedList& into,
                   const std::function<void()>& counted) {
  for (const std::string& file : sources.BankFiles) GatherBankFile(file, filter, into);
  if (counted) counted();
  {
    ScopedProgress progress("Including memory banks and libraries ...", 0, 0, 0, 0);
    for (const BankWindow* bank : sources.Banks) GatherOpenBank(*bank, filter, into);
  }
  if (counted) counted();
  for (const ImportFileSource& source : sources.Imports) GatherImport(source, filter, into);
}
