// Copy, swap and append over banks, libraries, empty slots and mixed sizes.
#include "core/banks/sound_moves.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/banktype/TSET.h"
#include "core/sounds/SoundNode.h"
#include "tests/core/banks/sound_samples.h"

namespace {

using soundtest::DropTypes;
using soundtest::Sound;
using soundtest::Type;

struct Slot {
  const TSET* type;
  std::vector<std::uint8_t> data;
  bool empty = false;
};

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
