// A bank type's edition-window layouts, as stored in the bank-type file, and the windows built
// from them. The edition layer builds the windows (and the application owns them) through the
// factory it installs; this list only points at them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/banktype/edition_window.h"
#include "platform/classlib/streaming/component_tree.h"

class TSET;
class TStream;

struct EditionLayout {
  ComponentRecord Layout;           // the stored component stream, root first
  std::string Caption;              // the root's stored Caption, empty when it has none
  EditionWindow* Window = nullptr;  // set once the edition layer has built the window
};

class TWINDOWS {
 public:
  int Count() const { return static_cast<int>(Items.size()); }
  const std::string& Strings(int index) const { return Items.at(static_cast<size_t>(index)).Caption; }
  EditionWindow* Objects(int index) const { return Items.at(static_cast<size_t>(index)).Window; }
  void Clear() { Items.clear(); }  // frees no window: the application owns them

  // The windows built so far, in list order. A layout whose window was not built is no window.
  std::vector<EditionWindow*> BuiltWindows() const;
  bool HasWindows() const;

  // Reads an edition-window block: the count, then one component stream per layout.
  void LoadFromStream(TStream& stream);

  std::vector<EditionLayout> Items;
};

// What the edition layer built from one layout: the hidden window, and what the builder passed
// over on its way (a property it does not know, a value it clipped).
struct BuiltEditionWindow {
  EditionWindow* Window = nullptr;
  std::vector<std::string> Warnings;
};

// Builds the hidden edition window of one stored layout for BankType; raises (EClassNotFound,
// EReadError, ...) when the layout cannot be built.
using EditionWindowFactory = std::function<BuiltEditionWindow(const EditionLayout& layout, TSET& bankType)>;
// Installed by the edition layer; with none (tests, tools) the layouts stay unbuilt.
void SetEditionWindowFactory(EditionWindowFactory factory);
// Builds the windows of every layout of BankType. A layout that cannot be built is taken out of
// the list and described in the result; each warning of the builder is described there too.
std::vector<std::string> BuildEditionWindows(TSET& bankType);
