// Bank records written out byte by byte from the record layout, read slot for slot, and written
// back unchanged.
#include <gtest/gtest.h>

#include <optional>

#include "core/bankfile/bank_stream.h"
#include "core/sounds/sound_names.h"
#include "platform/classlib/base/streams.h"
#include "tests/core/bankfile/bank_fixtures.h"
#include "tests/core/bankfile/bank_test_support.h"

namespace {

using banktest::Hex;
using banktest::kLibrary;
using banktest::kNameInData;
using banktest::kStoredNames;

struct Slot {
  bool empty;
  std::string type;
  std::vector<std::uint8_t> data;
  std::optional<std::string> storedName;
  std::string shownName;
};

struct Case {
  const char* what;
  const std::string* fixture;
  std::string bankName, typeName, fileName;
  std::uint8_t modified;
  bool namesVisible, minimized;
  std::int16_t left, top;
  std::vector<Slot> slots;
};

class BankRecordFixture : public banktest::BankTypesFixture {};

std::vector<Case> Cases() {
  return {
      {"names in the data",
       &kNameInData,
       "MyBnk",
       "Synth8",
       "/banks/test.bnk",
       1,
       false,
       false,
       10,
       20,
       {{false, "Synth8", {'L', 'E', 'A', 'D', 1, 2, 3, 4}, std::nullopt, "LEAD"},
        {true, "Synth8", {}, std::nullopt, "INIT"}}},
      {"names beside the data",
       &kStoredNames,
       "Stored",
       "Stored4",
       "",
       0,
       true,
       true,
       -5,
       300,
       {{false, "Stored4", {0xDE, 0xAD, 0xBE, 0xEF}, "Pad One", "Pad One"},
        {true, "Stored4", {}, std::nullopt, ""},
        {false, "Stored4", {1, 2, 3, 4}, "ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNOP"}}},
      {"a library of two types",
       &kLibrary,
       "Libr",
       "MyLib",
       "/l/lib.lib",
       0,
       false,
       false,
       0,
       0,
       {{false, "Synth8", {'B', 'A', 'S', 'S', 0xAA, 0xBB, 0xCC, 0xDD}, std::nullopt, "BASS"},
        {false, "Stored4", {0x11, 0x22, 0x33, 0x44}, "Strings", "Strings"},
        {true, "MyLib", {}, std::nullopt, "INIT.DATA"}}},
  };
}

TEST_F(BankRecordFixture, ReadsEverySlotOfHandWrittenRecords) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.what);
    const std::vector<std::uint8_t> bytes = Hex(*c.fixture);
    TMemoryStream stream(bytes);
    std::string bankName;
    SoundList list = ReadBankStream(&stream, false, bankName, false, true, nullptr);
    ASSERT_TRUE(list);
    EXPECT_EQ(bankName, c.bankName);
    EXPECT_EQ(stream.Position(), static_cast<std::int64_t>(bytes.size()));
    ASSERT_EQ(CountSounds(list.get()), static_cast<std::int32_t>(c.slots.size()));
    for (std::size_t i = 0; i < c.slots.size(); ++i) {
      SCOPED_TRACE(i);
      const SoundNode& node = *SoundAt(list, static_cast<std::int32_t>(i));
      const Slot& slot = c.slots[i];
      EXPECT_EQ(node.Empty, slot.empty ? 1 : 0);
      EXPECT_EQ(node.BankType->Name, slot.type);
      EXPECT_EQ(node.Data, slot.data);
      EXPECT_EQ(node.StoredName, slot.storedName);
      if (!slot.empty) {
        EXPECT_EQ(GetSoundName(node), slot.shownName);
      }
    }
  }
}

TEST_F(BankRecordFixture, RestoresTheWindowStateOfHandWrittenRecords) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.what);
    PlainBankWindow window;
    TMemoryStream stream(Hex(*c.fixture));
    const BankReadResult result = ReadBankRecord(stream, {true, true, true}, &window);
    ASSERT_TRUE(result.List);
    EXPECT_EQ(window.BankType->Name, c.typeName);
    EXPECT_EQ(window.BankFileName, c.fileName);
    EXPECT_EQ(window.Modified, c.modified);
    EXPECT_EQ(window.NamesVisible(), c.namesVisible);
    EXPECT_EQ(window.WindowMinimized(), c.minimized);
    EXPECT_EQ(window.WindowLeft(), c.left);
    EXPECT_EQ(window.WindowTop(), c.top);
    EXPECT_TRUE(window.WindowShown());
  }
}

TEST_F(BankRecordFixture, WritingTheReadBankGivesTheSameBytes) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.what);
    const std::vector<std::uint8_t> bytes = Hex(*c.fixture);
    PlainBankWindow window;
    TMemoryStream in(bytes);
    BankReadResult result = ReadBankRecord(in, {true, true, true}, &window);
    ASSERT_TRUE(result.List);
    window.ReplaceSoundList(std::move(result.List));
    TMemoryStream out;
    ASSERT_TRUE(WriteBankStream(&out, result.BankName, *window.BankType, window.SoundList.get(), &window));
    EXPECT_EQ(out.Bytes(), bytes);
  }
}

}  // namespace
