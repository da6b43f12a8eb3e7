#include "app/multicopy/picked_sounds.h"

#include <algorithm>
#include <unordered_set>

#include "core/banktype/TSET.h"
#include "core/banktype/TSLIST.h"
#include "core/sounds/sound_names.h"
#include "platform/classlib/base/text.h"

std::string SelectItemText(const SoundNode& node) {
  return GetSoundName(node) + " (" + (node.BankType ? node.BankType->Name : std::string()) + ")";
}

void AddPicked(PickedList& list, SoundList node) {
  std::string text = SelectItemText(*node);
  list.push_back({std::move(text), std::move(node)});
}

bool Exist(const PickedList& to, const std::string& text) {
  return std::any_of(to.begin(), to.end(), [&](const PickedSound& item) { return item.Text == text; });
}

bool MoveOne(PickedList& from, PickedList& to, std::size_t i, bool noDouble) {
  if (i >= from.size() || (noDouble && Exist(to, from[i].Text))) return false;
  to.push_back(std::move(from[i]));
  from.erase(from.begin() + static_cast<std::ptrdiff_t>(i));
  return true;
}

void MoveSelected(PickedList& from, PickedList& to, const std::vector<bool>& selected, bool noDouble) {
  std::size_t i = 0;
  for (std::size_t was = 0; was < selected.size() && i < from.size(); ++was)
    if (!selected[was] || !MoveOne(from, to, i, noDouble)) ++i;
}

std::size_t MoveAll(PickedList& from, PickedList& to, bool noDouble,
                    const std::function<void(std::size_t moved)>& moved) {
  // One pass with the target's texts at hand: the same moves as MoveOne item after item, without
  // searching the target list for every item.
  std::unordered_set<std::string> texts;
  if (noDouble)
    for (const PickedSound& item : to) texts.insert(item.Text);
  PickedList kept;
  std::size_t count = 0;
  for (PickedSound& item : from) {
    if (noDouble && !texts.insert(item.Text).second) {
      kept.push_back(std::move(item));
      continue;
    }
    to.push_back(std::move(item));
    ++count;
    if (moved) moved(count);
  }
  from = std::move(kept);
  return count;
}

void SortPicked(PickedList& list) {
  std::stable_sort(list.begin(), list.end(), [](const PickedSound& a, const PickedSound& b) {
    return CompareText(a.Text, b.Text) < 0;
  });
}

void DeletePicked(PickedList& list, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return;
  list.erase(list.begin() + index);
}

int SetItemIndex(int index, std::size_t count) {
  if (count == 0) return -1;
  if (index < 0) return 0;
  return std::min(index, static_cast<int>(count) - 1);
}

std::uint16_t CommonSoundSize(const PickedList& list) {
  if (list.empty() || !list.front().Node->BankType) return 0;
  const std::int16_t size = list.front().Node->BankType->SoundSize;
  for (const PickedSound& item : list)
    if (!item.Node->BankType || item.Node->BankType->SoundSize != size) return 0;
  return static_cast<std::uint16_t>(size);
}

bool DestinationTypeFits(const TSET* type, std::uint16_t commonSize) {
  if (!type) return false;
  return type->IsLibrary || (commonSize != 0 && static_cast<std::uint16_t>(type->SoundSize) == commonSize);
}

std::vector<TSET*> DestinationTypes(const TSLIST& bankTypes, std::uint16_t commonSize) {
  std::vector<TSET*> types;
  for (int i = 0; i < bankTypes.Count(); ++i)
    if (DestinationTypeFits(bankTypes.Objects(i), commonSize)) types.push_back(bankTypes.Objects(i));
  return types;
}

bool GoEnabled(const DestinationChoice& choice, std::uint16_t commonSize) {
  if (!choice.Shown) return false;
  switch (static_cast<Destination>(choice.Item)) {
    case Destination::NewWindow:
      return DestinationTypeFits(choice.WindowType, commonSize) && !choice.BankName.empty();
    case Destination::NewFile:
      return !choice.NewFile.empty() && DestinationTypeFits(choice.FileType, commonSize);
    case Destination::Library:
      return choice.LibraryChosen;
  }
  return false;
}
