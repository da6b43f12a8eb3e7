// Copy, swap and append over banks, libraries, empty slots and mixed sizes.
#include "core/banks/sound_moves.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/banktype/TSET.h"
#include "core/sounds/SoundNode.h"

namespace {

std::unique_ptr<TSET> Type(std::int16_t soundSize, std::uint8_t rows, std::uint8_t columns,
                           std::int16_t sounds, bool library = false) {
  auto type = std::make_unique<TSET>(nullptr);
  type->SoundSize = soundSize;
  type->PanelRows = rows;
  type->PanelColumns = columns;
  type->SoundsPerBank = sounds;
  type->NameLength = 4;
  type->IsLibrary = library ? 1 : 0;
  return type;
}

struct Slot {
  const TSET* type;
  std::vector<std::uint8_t> data;
  bool empty = false;
};

std::unique_ptr<SoundNode> Sound(const TSET* type, std::vector<std::uint8_t> data, bool empty = false) {
  auto node = std::make_unique<SoundNode>();
  node->BankType = type;
  node->Data = std::move(data);
  node->Empty = empty ? 1 : 0;
  return node;
}

struct DropTypes {
  std::unique_ptr<TSET> synth = Type(8, 2, 6, 32);
  std::unique_ptr<TSET> twin = Type(8, 4, 3, 12);  // other grid and colours, same sound layout
  std::unique_ptr<TSET> small = Type(4, 2, 6, 16);
  std::unique_ptr<TSET> library = Type(0, 2, 6, 16, true);
  std::unique_ptr<TSET> library2 = Type(0, 2, 6, 16, true);
};

TEST(SoundMoves, CopyFitsTheBlockToTheTargetBank) {
  DropTypes t;
  // A larger library sound onto an empty slot of a smaller bank: the first bytes, no overrun.
  auto big = Sound(t.synth.get(), {1, 2, 3, 4, 5, 6, 7, 8});
  big->StoredName = "Big";
  auto slot = Sound(t.small.get(), {9, 9, 9, 9}, true);
  CopySound(*big, *t.small, *slot);
  EXPECT_EQ(slot->Data, (std::vector<std::uint8_t>{1, 2, 3, 4}));
  EXPECT_EQ(slot->BankType, t.small.get());
  EXPECT_EQ(slot->Empty, 0);
  EXPECT_EQ(slot->StoredName, "Big");

  // A smaller sound into a larger bank: zeros after.
  auto little = Sound(t.small.get(), {1, 2, 3, 4});
  auto wide = Sound(t.synth.get(), std::vector<std::uint8_t>(8, 7));
  CopySound(*little, *t.synth, *wide);
  EXPECT_EQ(wide->Data, (std::vector<std::uint8_t>{1, 2, 3, 4, 0, 0, 0, 0}));

  // Into a library the sound keeps its own type and size.
  auto libSlot = Sound(t.library.get(), {}, true);
  CopySound(*little, *t.library, *libSlot);
  EXPECT_EQ(libSlot->BankType, t.small.get());
  EXPECT_EQ(libSlot->Data, little->Data);

  // An empty source: a bank slot keeps its bytes, a library slot loses block and name.
  auto empty = Sound(t.synth.get(), {}, true);
  auto kept = Sound(t.synth.get(), std::vector<std::uint8_t>(8, 5));
  CopySound(*empty, *t.synth, *kept);
  EXPECT_EQ(kept->Data, std::vector<std::uint8_t>(8, 5));
  EXPECT_EQ(kept->Empty, 1);
  libSlot->StoredName = "Gone";
  CopySound(*empty, *t.library, *libSlot);
  EXPECT_TRUE(libSlot->Data.empty());
  EXPECT_FALSE(libSlot->StoredName);
  EXPECT_EQ(libSlot->Empty, 1);
}

TEST(SoundMoves, SwapExchangesAndFitsEachSide) {
  DropTypes t;
  auto libSound = Sound(t.synth.get(), {1, 2, 3, 4, 5, 6, 7, 8});
  libSound->StoredName = "Lib";
  auto bankSlot = Sound(t.small.get(), {9, 8, 7, 6}, true);
  SwapSounds(*libSound, *t.library, *bankSlot, *t.small);
  EXPECT_EQ(bankSlot->Data, (std::vector<std::uint8_t>{1, 2, 3, 4})) << "fitted to the bank's size";
  EXPECT_EQ(bankSlot->BankType, t.small.get());
  EXPECT_EQ(bankSlot->Empty, 0);
  EXPECT_EQ(bankSlot->StoredName, "Lib");
  EXPECT_EQ(libSound->Data, (std::vector<std::uint8_t>{9, 8, 7, 6}))
      << "the library keeps the block as it came";
  EXPECT_EQ(libSound->BankType, t.small.get());
  EXPECT_EQ(libSound->Empty, 1);
  EXPECT_FALSE(libSound->StoredName);

  auto a = Sound(t.synth.get(), std::vector<std::uint8_t>(8, 1));
  auto b = Sound(t.twin.get(), std::vector<std::uint8_t>(8, 2));
  SwapSounds(*a, *t.synth, *b, *t.twin);
  EXPECT_EQ(a->Data, std::vector<std::uint8_t>(8, 2));
  EXPECT_EQ(a->BankType, t.synth.get());
  EXPECT_EQ(b->BankType, t.twin.get());
}

std::unique_ptr<SoundNode> List(const std::vector<Slot>& slots) {
  std::unique_ptr<SoundNode> head;
  for (auto it = slots.rbegin(); it != slots.rend(); ++it) {
    auto node = Sound(it->type, it->data, it->empty);
    node->Next = std::move(head);
    head = std::move(node);
  }
  return head;
}

TEST(SoundMoves, AppendFillsEmptySlotsInOrderAndKeepsTheRest) {
  DropTypes t;
  auto bank = List({Slot{t.small.get(), {1, 1, 1, 1}}, Slot{t.small.get(), {0, 0, 0, 0}, true},
                    Slot{t.small.get(), {0, 0, 0, 0}, true}});
  auto source = List({Slot{t.synth.get(), {5, 5, 5, 5, 5, 5, 5, 5}}, Slot{t.small.get(), {6, 6, 6, 6}, true},
                      Slot{t.small.get(), {7, 7, 7, 7}}});
  EXPECT_EQ(AppendSounds(bank.get(), *t.small, source.get()), 1);
  const SoundNode& second = *bank->Next;
  EXPECT_EQ(second.Data, (std::vector<std::uint8_t>{5, 5, 5, 5})) << "fitted to the bank";
  EXPECT_EQ(second.BankType, t.small.get());
  EXPECT_EQ(second.Empty, 0);
  const SoundNode& third = *second.Next;
  EXPECT_EQ(third.Empty, 1) << "an empty source leaves the slot empty";
  EXPECT_EQ(third.Data, (std::vector<std::uint8_t>{0, 0, 0, 0})) << "with its own block";
  EXPECT_EQ(source->Empty, 1);
  EXPECT_TRUE(source->Data.empty());
  EXPECT_EQ(source->Next->Next->Data, (std::vector<std::uint8_t>{7, 7, 7, 7})) << "left over, kept";

  auto library = List({Slot{t.library.get(), {}, true}});
  auto one = List({Slot{t.synth.get(), std::vector<std::uint8_t>(8, 3)}});
  EXPECT_EQ(AppendSounds(library.get(), *t.library, one.get()), 1);
  EXPECT_EQ(library->BankType, t.synth.get());
  EXPECT_EQ(library->Data.size(), 8u);
}

}  // namespace
