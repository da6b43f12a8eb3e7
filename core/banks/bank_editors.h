// The edition windows of a bank window: binding them to a sound when it is opened, and taking
// them away from a bank whose sounds go.
#pragma once

#include <string>
#include <vector>

class BankWindow;
class EditionWindow;
class TSET;
struct SoundNode;

// Every shown edition window bound to Bank is closed (hidden), and every one bound to it, hidden
// ones too, is unbound, so no edition window keeps a sound of a list that is about to go.
void CloseEditorsOfBank(const BankWindow& bank);

// An empty slot of a type that is no library becomes a zero-filled sound named "INIT.DATA".
void PrepareSoundForEdition(SoundNode& node);

// Binds every edition window of Node's own type to Node of Bank and refills their navigators.
// Gives the window to show: Requested when it is one of those windows, else the type's first;
// nullptr when the type has no built window.
EditionWindow* BindEditionWindows(BankWindow& bank, SoundNode& node, EditionWindow* requested);

// A navigator's or a sound chooser's item.
struct SoundChoice {
  std::string Name;
  SoundNode* Node = nullptr;
  bool operator==(const SoundChoice&) const = default;
};

// The sounds of List in order that pass all three tests: IncludeLibrarySounds or the node's type
// is no library type; IncludeEmpty or the node holds a sound with data; BankType nil or the
// node's type.
std::vector<SoundChoice> SoundChoices(SoundNode* list, bool includeLibrarySounds, bool includeEmpty,
                                      const TSET* bankType);
