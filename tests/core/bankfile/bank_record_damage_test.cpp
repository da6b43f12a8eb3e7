// Bank records that are damaged, cut short or no longer fit their bank type.
#include <gtest/gtest.h>

#include <functional>

#include "core/bankfile/bank_fields.h"
#include "core/bankfile/bank_stream.h"
#include "platform/classlib/base/streams.h"
#include "tests/core/bankfile/bank_fixtures.h"
#include "tests/core/bankfile/bank_test_support.h"

namespace {

using banktest::Hex;
using banktest::kLibrary;
using banktest::kNameInData;
using banktest::kStoredNames;
using banktest::With;

class BankRecordDamage : public banktest::BankTypesFixture {};

TEST(BankFields, LengthBytesBeyondTheFieldReadOnlyTheField) {
  struct Case {
    std::string bytes;
    std::size_t field;
    std::string expected;
  };
  const Case cases[] = {
      {"FF 'ABCDEFGHIJKLMNOPQRSTUVWXY' 'Z'", kTypeNameField, "ABCDEFGHIJKLMNOPQRSTUVWXY"},
      {"15 'Twenty characters!!!' 'Z'", kBankNameField, "Twenty characters!!!"},
      {"03 'abc' 00x22 'Z'", kTypeNameField, "abc"},
  };
  for (const Case& c : cases) {
    TMemoryStream stream(Hex(c.bytes));
    EXPECT_EQ(ReadTextField(stream, c.field), c.expected.substr(0, c.field - 1));
    EXPECT_EQ(stream.Position(), static_cast<std::int64_t>(c.field)) << "the next field stays unread";
  }
}

TEST(BankFields, StoredNameWithoutTerminatorReadsTheCharactersThatFit) {
  struct Case {
    std::string bytes;
    std::string expected;
  };
  const Case cases[] = {
      {"'ABCDEFGHIJKLMNOPQ' 'R'", "ABCDEFGHIJKLMNOP"},
      {"'Pad' 00 'junk' 00x9 'R'", "Pad"},
      {"00x17 'R'", ""},
  };
  for (const Case& c : cases) {
    TMemoryStream stream(Hex(c.bytes));
    EXPECT_EQ(ReadStoredName(stream), c.expected);
    EXPECT_EQ(stream.Position(), 17);
  }
}

TEST_F(BankRecordDamage, OversizedLengthBytesStayInsideTheirFields) {
  // Bank name length 0x40: the 20 positions are taken as they are, the position after them is Left.
  TMemoryStream bankName(With(Hex(kNameInData), 284, "40"));
  PlainBankWindow window;
  BankReadResult result = ReadBankRecord(bankName, {true, true, true}, &window);
  ASSERT_TRUE(result.List);
  EXPECT_EQ(result.BankName, std::string("MyBnk") + std::string(15, '\0'));
  EXPECT_EQ(window.WindowLeft(), 10);

  // A stored name of 17 characters and no terminator, at the very end of the record.
  const std::vector<std::uint8_t> bytes =
      With(Hex(kStoredNames), Hex(kStoredNames).size() - 17, "'QRSTUVWXYZabcdefg'");
  TMemoryStream storedName(bytes);
  std::string name;
  SoundList list = ReadBankStream(&storedName, false, name, false, true, nullptr);
  ASSERT_TRUE(list);
  EXPECT_EQ(SoundAt(list, 2)->StoredName, "QRSTUVWXYZabcdef");
  EXPECT_EQ(storedName.Position(), static_cast<std::int64_t>(bytes.size()));
}

TEST_F(BankRecordDamage, RecordCutShortRaisesAtEveryPoint) {
  const std::vector<std::uint8_t> whole = Hex(kStoredNames);
  for (std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{257}, std::size_t{317},
                           std::size_t{318}, std::size_t{330}, std::size_t{348}, whole.size() - 1}) {
    SCOPED_TRACE(size);
    TMemoryStream stream(std::span(whole.data(), size));
    PlainBankWindow window;
    EXPECT_THROW(ReadBankRecord(stream, {true, true, true}, &window), EBankRecordError);
    EXPECT_FALSE(window.SoundList && window.SoundList->Empty == 0)
        << "no sound of the cut record is installed";
  }
}

TEST_F(BankRecordDamage, RefusalsShowTheirMessageAndSayWhetherTheRecordWasSteppedOver) {
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
    std::function<void(BankRecordDamage&)> change;
    std::string message;
    bool atRecordEnd;
  };
  const std::vector<std::uint8_t> nameInData = Hex(kNameInData);
  const std::vector<std::uint8_t> unknownType =
      With(With(nameInData, 258, "06 'Synth9'"), 318, "06 'Synth9'");
  const std::vector<std::uint8_t> unknownTypeEmptySlots =
      With(With(nameInData, 258, "06 'Synth9'"), 318, "00x26 00x8");
  const Case cases[] = {
      {"unknown type, filled slot", unknownType, nullptr, "Bank Type Synth9 does not exist ...", false},
      {"unknown type, empty slots",
       std::vector<std::uint8_t>(unknownTypeEmptySlots.begin(), unknownTypeEmptySlots.end() - 8), nullptr,
       "Bank Type Synth9 does not exist ...", true},
      {"sound size changed", nameInData, [](BankRecordDamage& f) { f.Synth8->SoundSize = 9; },
       "Nb parameters of Synth8 has changed ...", true},
      {"sounds per bank changed", nameInData, [](BankRecordDamage& f) { f.Synth8->SoundsPerBank = 3; },
       "Nb sounds of Synth8 has changed ...", true},
      {"library slot of an unknown type", With(Hex(kLibrary), 318, "06 'Synth9'"), nullptr,
       "Bank Type Synth9 does not exist ...", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    if (c.change) c.change(*this);
    TMemoryStream stream(c.bytes);
    PlainBankWindow window;
    const BankReadResult result = ReadBankRecord(stream, {true, true, true}, &window);
    EXPECT_FALSE(result.List);
    EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
    EXPECT_EQ(result.AtRecordEnd, c.atRecordEnd);
    if (c.atRecordEnd) {
      EXPECT_EQ(stream.Position(), static_cast<std::int64_t>(c.bytes.size()));
    }
    TMemoryStream header(c.bytes);
    EXPECT_EQ(window.BankFileName, ReadTextField(header, kFileNameField)) << "applied before the refusal";
  }
}

TEST_F(BankRecordDamage, SoundOfAnotherTypeInABankIsAContradiction) {
  // Slot 0 of a Synth8 bank names Stored4.
  TMemoryStream stream(With(Hex(kNameInData), 318, "07 'Stored4'"));
  std::string name;
  try {
    ReadBankStream(&stream, false, name, false, true, nullptr);
    FAIL() << "no error";
  } catch (const EBankRecordError& error) {
    EXPECT_STREQ(error.what(),
                 "slot 0 at byte 318 holds a sound of bank type Stored4 in a bank of type Synth8");
  }
}

TEST_F(BankRecordDamage, ModifiedFollowsTheFlagsOfEachCaller) {
  struct Case {
    const char* caller;
    BankReadFlags flags;
    std::uint8_t stored;
    std::uint8_t expected;
  };
  const Case cases[] = {
      {"command line", {true, true, false}, 1, 0},
      {"snapshot, modified", {true, true, true}, 1, 1},
      {"snapshot, saved", {true, true, true}, 0, 0},
      {"open", {true, false, true}, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caller);
    TMemoryStream stream(With(Hex(kNameInData), 256, c.stored ? "01" : "00"));
    PlainBankWindow window;
    window.Modified = 1;
    ASSERT_TRUE(ReadBankRecord(stream, c.flags, &window).List);
    EXPECT_EQ(window.Modified, c.expected);
  }
}

TEST_F(BankRecordDamage, MinimisedByteMinimisesOnlyWithApplyWindow) {
  for (bool apply : {false, true}) {
    TMemoryStream stream(Hex(kStoredNames));
    PlainBankWindow window;
    ASSERT_TRUE(ReadBankRecord(stream, {true, apply, true}, &window).List);
    EXPECT_EQ(window.WindowMinimized(), apply);
  }
}

}  // namespace
