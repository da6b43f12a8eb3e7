// A bank type's edition-window layouts, as stored in the bank-type file. The windows themselves
// are built from the trees later by the edition layer, which owns them; this list only points at
// them.
#pragma once

#include <string>
#include <vector>

#include "platform/classlib/streaming/component_tree.h"

class TFEditor;
class TStream;

struct EditionLayout {
  ComponentRecord Layout;      // the stored component stream, root first
  std::string Caption;         // the root's stored Caption, empty when it has none
  TFEditor* Window = nullptr;  // set once the edition layer has built the window
};

class TWINDOWS {
 public:
  int Count() const { return static_cast<int>(Items.size()); }
  const std::string& Strings(int index) const { return Items.at(static_cast<size_t>(index)).Caption; }
  TFEditor* Objects(int index) const { return Items.at(static_cast<size_t>(index)).Window; }
  void Clear() { Items.clear(); }  // frees no window: the application owns them

  // Reads an edition-window block: the count, then one component stream per layout.
  void LoadFromStream(TStream& stream);

  std::vector<EditionLayout> Items;
};
