// What the writer stores when the bank or its window does not fit the record's fields.
#include <gtest/gtest.h>

#include "core/bankfile/bank_fields.h"
#include "core/bankfile/bank_record_header.h"
#include "core/bankfile/bank_stream.h"
#include "core/sounds/sound_names.h"
#include "platform/classlib/base/streams.h"
#include "tests/core/bankfile/bank_test_support.h"

namespace {

using banktest::Hex;

class BankWriter : public banktest::BankTypesFixture {};

BankRecordHeader HeaderOf(const TMemoryStream& written) {
  TMemoryStream in(written.Bytes());
  return ReadBankRecordHeader(in);
}

TEST_F(BankWriter, NothingIsWrittenWithoutStream) {
  SoundList list = NewSoundList(*Synth8);
  EXPECT_FALSE(WriteBankStream(nullptr, "B", *Synth8, list.get(), nullptr));
}

TEST_F(BankWriter, TypeNameLongerThanItsFieldRefusesTheWholeRecord) {
  TSET* longType = Add("A bank type name of 26 chs", 8, 2, 4, false);
  ASSERT_EQ(longType->Name.size(), 26u);
  SoundList bank = NewSoundList(*longType);
  SoundList library = NewSoundList(*MyLib);
  library->Empty = 0;
  library->BankType = longType;
  library->Data.assign(8, 1);
  for (auto [type, list] : {std::pair{longType, bank.get()}, std::pair{MyLib, library.get()}}) {
    Confirm->Requests.clear();
    TMemoryStream out;
    EXPECT_FALSE(WriteBankStream(&out, "Mine", *type, list, nullptr));
    EXPECT_TRUE(out.Bytes().empty());
    ASSERT_EQ(Confirm->Requests.size(), 1u);
    EXPECT_EQ(Confirm->Requests[0].Caption, "Error");
    EXPECT_NE(Confirm->Requests[0].Message.find("A bank type name of 26 chs"), std::string::npos);
  }
}

TEST_F(BankWriter, WithoutWindowStoresAFileThatNoWindowShows) {
  SoundList list = NewSoundList(*Synth8);
  TMemoryStream out;
  ASSERT_TRUE(WriteBankStream(&out, "From Multi-Copy", *Synth8, list.get(), nullptr));
  const std::vector<std::uint8_t> expected =
      Hex("00x256 00 00 06 'Synth8' 00x19 0F 'From Multi-Copy' 00x5 00 00 00 00 00 08 00 00 00 02 00 00 00 "
          "00x52");
  EXPECT_EQ(out.Bytes(), expected);
}

TEST_F(BankWriter, NamesAreKeptToTheirFields) {
  PlainBankWindow window;
  window.BankFileName = std::string(256, 'p');
  SoundList list = NewSoundList(*Stored4);
  list->Empty = 0;
  list->StoredName = "A stored name of twenty";
  TMemoryStream out;
  ASSERT_TRUE(WriteBankStream(&out, "A bank name longer than twenty", *Stored4, list.get(), &window));
  const BankRecordHeader header = HeaderOf(out);
  EXPECT_EQ(header.BankName, "A bank name longer t");
  EXPECT_EQ(header.FileName, "") << "a cut path would name another file";
  TMemoryStream in(out.Bytes());
  std::string bankName;
  SoundList read = ReadBankStream(&in, false, bankName, false, true, nullptr);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->StoredName, "A stored name of");
}

TEST_F(BankWriter, SlotCountIsAlwaysTheTypesCount) {
  struct Case {
    int nodes;
    std::size_t expectedSize;
  };
  // Stored4 keeps 3 slots; filled slots take 26 + 4 + 17 bytes, empty ones 26.
  for (const Case c : {Case{1, 318 + 47 + 26 + 26}, Case{3, 318 + 3 * 47}, Case{5, 318 + 3 * 47}}) {
    SCOPED_TRACE(c.nodes);
    SoundList list;
    for (int i = 0; i < c.nodes; ++i) {
      auto node = std::make_unique<SoundNode>();
      node->BankType = Stored4;
      node->Empty = 0;
      node->Data.assign(4, 7);
      node->Next = std::move(list);
      list = std::move(node);
    }
    TMemoryStream out;
    ASSERT_TRUE(WriteBankStream(&out, "B", *Stored4, list.get(), nullptr));
    EXPECT_EQ(out.Bytes().size(), c.expectedSize);
    TMemoryStream in(out.Bytes());
    std::string name;
    EXPECT_TRUE(ReadBankStream(&in, false, name, false, true, nullptr));
  }
}

TEST_F(BankWriter, DataIsWrittenAtTheTypesSize) {
  SoundList list = NewSoundList(*Synth8);
  list->Empty = 0;
  list->Data = {1, 2, 3};
  TMemoryStream out;
  ASSERT_TRUE(WriteBankStream(&out, "B", *Synth8, list.get(), nullptr));
  const std::vector<std::uint8_t> slot(out.Bytes().begin() + 318 + 26, out.Bytes().begin() + 318 + 34);
  EXPECT_EQ(slot, (std::vector<std::uint8_t>{1, 2, 3, 0, 0, 0, 0, 0}));
  EXPECT_EQ(out.Bytes().size(), 318u + 34 + 26);
}

}  // namespace
