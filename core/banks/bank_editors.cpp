#include "core/banks/bank_editors.h"

#include <algorithm>
#include <cstddef>

#include "core/banks/bank_window.h"
#include "core/banktype/TSET.h"
#include "core/banktype/TSLIST.h"
#include "core/banktype/edition_window.h"
#include "core/sounds/SoundNode.h"
#include "core/sounds/sound_names.h"

void CloseEditorsOfBank(const BankWindow& bank) {
  if (!BankTypes) return;
  for (int i = 0; i < BankTypes->Count(); ++i) {
    for (EditionWindow* window : BankTypes->Objects(i)->EditionWindows.BuiltWindows()) {
      if (window->OwnerBank() != &bank) continue;
      if (window->EditorShown()) window->CloseEditor();
      window->BindSound(nullptr);
      window->SetOwnerBank(nullptr);
    }
  }
}

void PrepareSoundForEdition(SoundNode& node) {
  if (!node.Empty || !node.BankType || node.BankType->IsLibrary) return;
  node.Data.assign(static_cast<std::size_t>(std::max<std::int16_t>(node.BankType->SoundSize, 0)), 0);
  SetSoundName(node, "INIT.DATA");
  node.Empty = 0;
}

EditionWindow* BindEditionWindows(BankWindow& bank, SoundNode& node, EditionWindow* requested) {
  if (!node.BankType) return nullptr;
  const std::vector<EditionWindow*> windows = node.BankType->EditionWindows.BuiltWindows();
  if (windows.empty()) return nullptr;
  for (EditionWindow* window : windows) {
    window->SetOwnerBank(&bank);
    window->BindSound(&node);
    window->RefillNavigators();
  }
  // A window of another type (a library sound opened from a navigator) gives way to the type's own.
  if (std::find(windows.begin(), windows.end(), requested) != windows.end()) return requested;
  return windows.front();
}

std::vector<SoundChoice> SoundChoices(SoundNode* list, bool includeLibrarySounds, bool includeEmpty,
                                      const TSET* bankType) {
  std::vector<SoundChoice> choices;
  for (SoundNode* node = list; node; node = node->Next.get()) {
    const bool library = node->BankType && node->BankType->IsLibrary;
    if (!includeLibrarySounds && library) continue;
    if (!includeEmpty && (node->Empty || !node->HasData())) continue;
    if (bankType && node->BankType != bankType) continue;
    choices.push_back({GetSoundName(*node), node});
  }
  return choices;
}
