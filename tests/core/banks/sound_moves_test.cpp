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

TEST(SoundMoves, CopyFitsTheSoundToTheTargetBank) {
  DropTypes t;
  using Bytes = std::vector<std::uint8_t>;
  struct Case {
    const char* what;
    const TSET* sourceType;
    Bytes sourceData;
    bool sourceEmpty;
    const TSET* targetBank;
    const TSET* targetType;
    Bytes targetData;
    bool targetEmpty;
    const TSET* expectedType;
    Bytes expectedData;
    bool expectedEmpty;
  };
  const Case cases[] = {
      {"a bigger sound is cut to the bank's block",
       t.synth.get(),
       {1, 2, 3, 4, 5, 6, 7, 8},
       false,
       t.small.get(),
       t.small.get(),
       {9, 9, 9, 9},
       false,
       t.small.get(),
       {1, 2, 3, 4},
       false},
      {"a smaller one is followed by zeros",
       t.small.get(),
       {1, 2, 3, 4},
       false,
       t.synth.get(),
       t.synth.get(),
       Bytes(8, 9),
       true,
       t.synth.get(),
       {1, 2, 3, 4, 0, 0, 0, 0},
       false},
      {"a short block of its own type too",
       t.synth.get(),
       {1, 2},
       false,
       t.synth.get(),
       t.synth.get(),
       Bytes(8, 9),
       false,
       t.synth.get(),
       {1, 2, 0, 0, 0, 0, 0, 0},
       false},
      {"an empty source leaves the slot its block",
       t.synth.get(),
       {},
       true,
       t.small.get(),
       t.small.get(),
       {9, 9, 9, 9},
       false,
       t.small.get(),
       {9, 9, 9, 9},
       true},
      {"an empty source fits a wrong-sized slot",
       t.synth.get(),
       {},
       true,
       t.small.get(),
       t.small.get(),
       {9, 9},
       false,
       t.small.get(),
       {9, 9, 0, 0},
       true},
      {"a library takes the sound's own type and block",
       t.small.get(),
       {1, 2, 3, 4},
       false,
       t.library.get(),
       nullptr,
       {},
       true,
       t.small.get(),
       {1, 2, 3, 4},
       false},
      {"an empty source empties a library slot",
       t.synth.get(),
       {},
       true,
       t.library.get(),
       t.small.get(),
       {5, 5, 5, 5},
       false,
       t.synth.get(),
       {},
       true},
  };
  for (const Case& c : cases) {
    auto source = Sound(c.sourceType, c.sourceData, c.sourceEmpty);
    auto target = Sound(c.targetType, c.targetData, c.targetEmpty);
    CopySound(*source, *c.targetBank, *target);
    EXPECT_EQ(target->BankType, c.expectedType) << c.what;
    EXPECT_EQ(target->Data, c.expectedData) << c.what;
    EXPECT_EQ(target->Empty, c.expectedEmpty ? 1 : 0) << c.what;
    EXPECT_EQ(source->Data, c.sourceData) << c.what << ": a copy keeps the source";
  }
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
