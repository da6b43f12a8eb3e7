#include "core/sounds/sound_list.h"

#include <algorithm>

#include "core/banktype/TSET.h"
#include "core/common/linked_list.h"
#include "core/sounds/sound_names.h"

SoundNode::~SoundNode() {
  FreeRestOfList(Next);
}

namespace {

std::unique_ptr<SoundNode> NewSlot(const TSET& bankType) {
  auto node = std::make_unique<SoundNode>();
  node->BankType = &bankType;
  node->Empty = 1;
  if (!bankType.IsLibrary) {
    node->Data.assign(static_cast<std::size_t>(std::max<std::int16_t>(bankType.SoundSize, 0)), 0);
    SetSoundName(*node, "INITIAL DATA");
  }
  return node;
}

}  // namespace

SoundList NewSoundList(const TSET& bankType) {
  const int count = std::max<int>(bankType.SoundsPerBank, 1);
  ListBuilder<SoundNode> list;
  for (int i = 0; i < count; ++i) list.Append(NewSlot(bankType));
  return list.Take();
}

SoundNode* SoundAt(SoundNode* first, std::int32_t n) {
  SoundNode* node = first;
  for (std::int32_t i = 0; i < n && node; ++i) node = node->Next.get();
  return node;
}

SoundNode* SoundAt(const SoundList& list, std::int32_t n) {
  return SoundAt(list.get(), n);
}

std::int32_t CountFilledSounds(const SoundNode* first, const SoundNode* node) {
  std::int32_t count = 0;
  for (const SoundNode* p = first; p && p != node; p = p->Next.get())
    if (!p->Empty && p->HasData()) ++count;
  return count;
}

std::int32_t CountSounds(const SoundNode* first) {
  std::int32_t count = 0;
  for (const SoundNode* p = first; p; p = p->Next.get()) ++count;
  return count;
}

void FreeSoundList(SoundList& list) {
  list.reset();
}

SoundNode* LastSound(SoundNode* first) {
  SoundNode* node = first;
  while (node && node->Next) node = node->Next.get();
  return node;
}
