#include "core/banktype/TSLIST.h"

#include <algorithm>

#include "platform/classlib/base/text.h"

std::unique_ptr<TSLIST> BankTypes;

void TSLIST::Add(std::unique_ptr<TSET> bankType) {
  if (!bankType) return;
  auto position = std::upper_bound(items_.begin(), items_.end(), bankType->Name,
                                   [](const std::string& name, const std::unique_ptr<TSET>& item) {
                                     return CompareText(name, item->Name) < 0;
                                   });
  items_.insert(position, std::move(bankType));
}

std::unique_ptr<TSET> TSLIST::Remove(const TSET* bankType) {
  auto found =
      std::find_if(items_.begin(), items_.end(), [&](const auto& item) { return item.get() == bankType; });
  if (found == items_.end()) return nullptr;
  std::unique_ptr<TSET> removed = std::move(*found);
  items_.erase(found);
  return removed;
}

void TSLIST::Clear() {
  while (!items_.empty()) {
    std::unique_ptr<TSET> last = std::move(items_.back());
    items_.pop_back();
  }
}

void AddBankType(std::unique_ptr<TSET> bankType, TSLIST& list) {
  if (!bankType) return;
  bankType->OwnerList = &list;
  list.Add(std::move(bankType));
}

TSET* FindBankType(std::string_view name, const TSLIST& list) {
  for (int i = 0; i < list.Count(); ++i)
    if (SameText(list.Strings(i), name)) return list.Objects(i);
  return nullptr;
}

int IndexOfBankType(const TSET* bankType, const TSLIST& list) {
  for (int i = 0; i < list.Count(); ++i)
    if (list.Objects(i) == bankType) return i;
  return -1;
}

TSET* BankTypeAt(int index, const TSLIST& list) {
  return index >= 0 && index < list.Count() ? list.Objects(index) : nullptr;
}

TSET* FirstBankType(const TSLIST& list) {
  return BankTypeAt(0, list);
}

void NextBankType(TSET*& bankType, const TSLIST& list) {
  const int index = IndexOfBankType(bankType, list);
  bankType = index < 0 ? FirstBankType(list) : BankTypeAt(index + 1, list);
}

void FillBankTypeNames(std::vector<BankTypeName>& strings, bool includeLibraries, const TSLIST& list) {
  strings.clear();
  for (int i = 0; i < list.Count(); ++i) {
    TSET* bankType = list.Objects(i);
    if (bankType->Name.empty() || (bankType->IsLibrary && !includeLibraries)) continue;
    strings.push_back({bankType->Name, bankType});
  }
}

TSET* FindBankTypeOfFormat(const ImportFormat* format, const TSLIST& list) {
  for (int i = 0; i < list.Count(); ++i) {
    const TFORMATLIST& formats = list.Objects(i)->ImportFormats;
    for (int k = 0; k < formats.Count(); ++k)
      if (formats.Objects(k) == format) return list.Objects(i);
  }
  return nullptr;
}

ImportFormat* FindImportFormat(std::string_view name, const TSET& bankType) {
  for (int k = 0; k < bankType.ImportFormats.Count(); ++k)
    if (SameText(bankType.ImportFormats.Strings(k), name)) return bankType.ImportFormats.Objects(k);
  return nullptr;
}

namespace {

// A "|" inside a name would split the entry and shift the index of every type after it.
std::string FilterPart(std::string text) {
  std::replace(text.begin(), text.end(), '|', ' ');
  return text;
}

}  // namespace

std::string BankTypeFileFilter(const TSLIST& list) {
  std::string filter = "All files (*.*)|*.*";
  for (int i = 0; i < list.Count(); ++i) {
    const TSET& bankType = *list.Objects(i);
    const std::string extension = FilterPart(bankType.FileExtension);
    filter += "|" + FilterPart(bankType.Name) + " (*." + extension + ")|*." + extension;
  }
  return filter;
}
