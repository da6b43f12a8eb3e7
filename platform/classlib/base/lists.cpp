/*
 * Implements a list of untyped pointers and the string lists, all stored in std::vector where
 * storage is given here. The abstract string class builds append, join, split, copy and search
 * from a few virtual primitives, so these work over whatever storage a subclass supplies. The
 * concrete string list replaces append and search with binary searches while its sorted flag is
 * set. Those searches need the items in CompareText order, so direct text changes and inserts at a
 * position are refused on a sorted list.
 */
#include "platform/classlib/base/lists.h"

#include <algorithm>

#include "platform/classlib/base/exceptions.h"
#include "platform/classlib/base/text.h"

namespace {

[[noreturn]] void RaiseBadIndex(int index) {
  throw EListError("List index out of bounds (" + std::to_string(index) + ")");
}

}  // namespace

// limit is the highest index allowed, not a count: Count() - 1 to reach an item, Count() to
// insert. On an empty list the first form passes -1, so no index gets through.
void TList::CheckIndex(int index, int limit) const {
  if (index < 0 || index > limit) RaiseBadIndex(index);
}

void* TList::Items(int index) const {
  CheckIndex(index, Count() - 1);
  return items_[static_cast<size_t>(index)];
}

void TList::SetItems(int index, void* item) {
  CheckIndex(index, Count() - 1);
  items_[static_cast<size_t>(index)] = item;
}

int TList::Add(void* item) {
  items_.push_back(item);
  return Count() - 1;
}

void TList::Insert(int index, void* item) {
  CheckIndex(index, Count());
  items_.insert(items_.begin() + index, item);
}

void TList::Delete(int index) {
  CheckIndex(index, Count() - 1);
  items_.erase(items_.begin() + index);
}

int TList::Remove(void* item) {
  int index = IndexOf(item);
  if (index >= 0) Delete(index);
  return index;
}

int TList::IndexOf(void* item) const {
  auto it = std::find(items_.begin(), items_.end(), item);
  return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

void TList::Exchange(int index1, int index2) {
  CheckIndex(index1, Count() - 1);
  CheckIndex(index2, Count() - 1);
  std::swap(items_[static_cast<size_t>(index1)], items_[static_cast<size_t>(index2)]);
}

void TList::Sort(const std::function<int(void*, void*)>& compare) {
  // Only a negative result puts a before b; 0 and positive results both mean "not before". The
  // callback must order the items consistently, as std::stable_sort requires.
  std::stable_sort(items_.begin(), items_.end(), [&](void* a, void* b) { return compare(a, b) < 0; });
}

int TStrings::AddObject(const std::string& text, TObject* object) {
  int index = Count();
  InsertObject(index, text, object);
  return index;
}

void TStrings::AddStrings(const TStrings& source) {
  int n = source.Count();  // fixed first, so adding a list to itself ends
  // AddObject is virtual, so a sorted destination places each text by its own order instead of
  // appending it.
  for (int i = 0; i < n; ++i) AddObject(source.Strings(i), source.Objects(i));
}

int TStrings::IndexOf(const std::string& text) const {
  for (int i = 0; i < Count(); ++i)
    if (SameText(Strings(i), text)) return i;
  return -1;
}

int TStrings::IndexOfObject(const TObject* object) const {
  for (int i = 0; i < Count(); ++i)
    if (Objects(i) == object) return i;
  return -1;
}

std::string TStrings::Text() const {
  std::string out;
  for (int i = 0; i < Count(); ++i) out += Strings(i) + "\r\n";
  return out;
}

// Replaces the whole content. "a\r\n\r\nb" gives "a", "" and "b"; a break at the very end adds no
// empty item, so the result of Text() reads back as the same items if none contains a line break.
// Empty input leaves the list empty.
void TStrings::SetText(const std::string& text) {
  Clear();
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find_first_of("\r\n", start);
    if (end == std::string::npos) end = text.size();
    Add(text.substr(start, end - start));
    // The CR test must come before the LF test: CR LF is then skipped as one break, while LF CR
    // counts as two and yields an empty item between them.
    if (end < text.size() && text[end] == '\r') ++end;
    if (end < text.size() && text[end] == '\n') ++end;
    start = end;
  }
}

void TStrings::Assign(const TPersistent& source) {
  const auto* strings = dynamic_cast<const TStrings*>(&source);
  if (!strings) {
    // The base method raises EConvertError, and the current items are still intact at this point.
    TPersistent::Assign(source);
    return;
  }
  // Must come before Clear(), which would otherwise empty the source too. The sorted flag is not
  // copied: an unsorted target takes over the source's order, a sorted one keeps its own.
  if (strings == this) return;
  Clear();
  AddStrings(*strings);
}

void TStringList::CheckIndex(int index, int limit) const {
  if (index < 0 || index > limit) RaiseBadIndex(index);
}

std::string TStringList::Strings(int index) const {
  CheckIndex(index, Count() - 1);
  return items_[static_cast<size_t>(index)].text;
}

TObject* TStringList::Objects(int index) const {
  CheckIndex(index, Count() - 1);
  return items_[static_cast<size_t>(index)].object;
}

void TStringList::SetStrings(int index, const std::string& text) {
  if (sorted_) throw EListError("Operation not allowed on a sorted string list");
  CheckIndex(index, Count() - 1);
  items_[static_cast<size_t>(index)].text = text;
}

// Allowed on a sorted list, unlike SetStrings, because objects play no part in the order.
void TStringList::SetObjects(int index, TObject* object) {
  CheckIndex(index, Count() - 1);
  items_[static_cast<size_t>(index)].object = object;
}

void TStringList::InsertObject(int index, const std::string& text, TObject* object) {
  if (sorted_) throw EListError("Operation not allowed on a sorted string list");
  CheckIndex(index, Count());
  items_.insert(items_.begin() + index, Item{text, object});
}

void TStringList::Delete(int index) {
  CheckIndex(index, Count() - 1);
  items_.erase(items_.begin() + index);
}

int TStringList::AddObject(const std::string& text, TObject* object) {
  if (!sorted_) {
    items_.push_back(Item{text, object});
    return Count() - 1;
  }
  // Finds the first item greater than the text. Adding "B" to a, b, c gives index 2, right after
  // the equal "b". The insert works on the vector directly, since InsertObject refuses sorted
  // lists.
  auto at = std::upper_bound(items_.begin(), items_.end(), text, [](const std::string& t, const Item& item) {
    return CompareText(t, item.text) < 0;
  });
  at = items_.insert(at, Item{text, object});
  return static_cast<int>(at - items_.begin());
}

int TStringList::IndexOf(const std::string& text) const {
  if (!sorted_) return TStrings::IndexOf(text);
  auto at = std::lower_bound(items_.begin(), items_.end(), text, [](const Item& item, const std::string& t) {
    return CompareText(item.text, t) < 0;
  });
  // lower_bound stops at the first item not less than the text, which may be a greater one or the
  // end, so the match has to be checked. Among equal items this is the first, as in the linear
  // search.
  if (at == items_.end() || !SameText(at->text, text)) return -1;
  return static_cast<int>(at - items_.begin());
}

void TStringList::SetSorted(bool sorted) {
  // Sorting is needed only when the flag turns on, since a list already flagged keeps its order on
  // every insert. Turning the flag off leaves the items where they are.
  if (sorted && !sorted_) Sort();
  sorted_ = sorted;
}

void TStringList::Sort() {
  std::stable_sort(items_.begin(), items_.end(),
                   [](const Item& a, const Item& b) { return CompareText(a.text, b.text) < 0; });
}
