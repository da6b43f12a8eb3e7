#include "app/receive/receive_rules.h"

#include <algorithm>

#include "core/banks/bank_window.h"
#include "core/sounds/sound_list.h"

bool SendButtonVisible(const std::string& text, bool outputExists) {
  return !text.empty() && outputExists;
}

std::optional<std::string> TemplateTextOnExit(const std::string& text) {
  const auto digits = std::count_if(text.begin(), text.end(),
                                    [](char c) { return c != 'a' && c != 'd' && c != 'k' && c != 'l'; });
  if (digits % 2 == 0) return std::nullopt;
  return "0" + text;
}

int AppendReceivedSounds(BankWindow& window, SoundList received) {
  if (!window.SoundList && window.BankType) window.SoundList = NewSoundList(*window.BankType);
  int moved = 0;
  SoundNode* from = received.get();
  for (SoundNode* slot = window.SoundList.get(); slot && from; slot = slot->Next.get()) {
    if (!slot->Empty) continue;
    slot->Data = std::move(from->Data);
    slot->StoredName = std::move(from->StoredName);
    slot->Empty = from->Empty;
    from->Empty = 1;  // what is left of the received slot is an empty one
    from = from->Next.get();
    ++moved;
  }
  window.Modified = 1;
  return moved;
}
