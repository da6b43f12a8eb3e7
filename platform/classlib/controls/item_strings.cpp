/*
 * Applies each change to the string list first and then reports it to the sink, so the sink finds
 * the list already in its new state, and hears nothing if the list throws.
 */
#include "platform/classlib/controls/item_strings.h"

void TItemStrings::Sink::ItemsReloaded() {}

void TItemStrings::SetStrings(int index, const std::string& text) {
  list_.SetStrings(index, text);
  sink_.ItemChanged(index, text);
}

void TItemStrings::InsertObject(int index, const std::string& text, TObject* object) {
  list_.InsertObject(index, text, object);
  sink_.ItemInserted(index, text);
}

int TItemStrings::AddObject(const std::string& text, TObject* object) {
  // The list decides the position, so the sink is given the returned index and not the end.
  int index = list_.AddObject(text, object);
  sink_.ItemInserted(index, text);
  return index;
}

void TItemStrings::Delete(int index) {
  list_.Delete(index);
  sink_.ItemDeleted(index);
}

void TItemStrings::Clear() {
  list_.Clear();
  sink_.ItemsCleared();
}

void TItemStrings::SetSorted(bool sorted) {
  if (sorted == list_.Sorted()) return;
  list_.SetSorted(sorted);
  // Turning sorting off keeps the current order, so the sink's rows still match.
  if (!sorted) return;
  sink_.ItemsCleared();
  for (int i = 0; i < list_.Count(); ++i) sink_.ItemInserted(i, list_.Strings(i));
  sink_.ItemsReloaded();
}
