#include "app/multicopy/multi_copy_destinations.h"

#include <algorithm>

#include "core/bankfile/bank_files.h"
#include "core/banks/bank_window.h"
#include "core/banks/bank_window_table.h"
#include "core/banktype/TSET.h"
#include "core/common/confirm.h"
#include "core/params/name_chars.h"
#include "core/sounds/sound_names.h"

namespace {

constexpr std::size_t kStoredNameChars = 16;

std::size_t SlotCount(const TSET& type) {
  return static_cast<std::size_t>(std::max<std::int16_t>(type.SoundsPerBank, 1));
}

void WarnCut(const TSET& type, std::size_t sounds, const char* what) {
  if (static_cast<std::size_t>(std::max<std::int16_t>(type.SoundsPerBank, 0)) < sounds)
    ShowConfirm("Warning",
                "Only " + std::to_string(type.SoundsPerBank) + " first sounds will be " + what + " ...",
                false, "Ok");
}

// Makes Node a slot of a bank of Type: its block of Type's size and Type's name storage. A sound
// whose own type keeps its name in the data gets that name as stored name.
void FitToType(SoundNode& node, const TSET& type) {
  if (type.IsLibrary || node.BankType == &type) return;
  const bool storesNames = GetNameLength(type) == 0;
  if (!node.Empty) {
    const bool hadStoredName = node.BankType && GetNameLength(*node.BankType) == 0;
    if (storesNames && !hadStoredName) node.StoredName = GetSoundName(node).substr(0, kStoredNameChars);
    if (!storesNames) node.StoredName.reset();
    node.Data.resize(static_cast<std::size_t>(std::max<std::int16_t>(type.SoundSize, 0)), 0);
  }
  node.BankType = &type;
}

SoundList EmptySlot(const TSET& type) {
  auto node = std::make_unique<SoundNode>();
  node->BankType = &type;
  return node;
}

}  // namespace

SoundList ChainPicked(PickedList& list) {
  SoundList head;
  for (auto item = list.rbegin(); item != list.rend(); ++item) {
    if (!item->Node) continue;
    item->Node->Next = std::move(head);
    head = std::move(item->Node);
  }
  return head;
}

bool CopyToNewWindow(PickedList& target, TSET& type, const std::string& bankName) {
  const std::uint8_t slot = TakeFreeBankSlot();
  if (slot == 0) return false;
  BankWindow& bank = *BankWindowTable[slot];
  bank.ShowWindow();
  bank.SetBankType(&type);
  WarnCut(type, target.size(), "copied");
  bank.SetBankName(bankName);
  const SoundList chain = ChainPicked(target);
  bank.Append(chain.get());
  bank.Sounds1Click();
  return true;
}

SoundList NewFileSlots(PickedList& target, const TSET& type) {
  const std::size_t count = SlotCount(type);
  SoundList head;
  SoundNode* last = nullptr;
  for (std::size_t slot = 0; slot < count; ++slot) {
    SoundList node =
        slot < target.size() && target[slot].Node ? std::move(target[slot].Node) : EmptySlot(type);
    FitToType(*node, type);
    node->Next.reset();
    SoundNode* added = node.get();
    (last ? last->Next : head) = std::move(node);
    last = added;
  }
  return head;
}

void CopyToNewFile(PickedList& target, const TSET& type, const std::string& fileName) {
  WarnCut(type, target.size(), "saved");
  const SoundList slots = NewFileSlots(target, type);
  PlainBankWindow state;  // the record names its own file; place and flags are zeros
  state.BankFileName = fileName;
  state.SetNamesVisible(false);
  SaveBankFile(fileName, kMultiCopyBankName, type, slots.get(), &state);
}

void CopyToLibrary(PickedList& target, BankWindow& library) {
  const SoundList chain = ChainPicked(target);
  library.Append(chain.get());
}
