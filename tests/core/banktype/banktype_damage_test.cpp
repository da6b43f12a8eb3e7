// Damaged bank-type files: reading stops with one message naming the file, the bank type and
// where, keeps the types before the damage and never raises.
#include <gtest/gtest.h>

#include <algorithm>

#include "banktype_samples.h"
#include "core/banktype/banktype_file.h"
#include "core/common/confirm.h"
#include "core/common/stream_values.h"

namespace {

Bytes TwoTypeFile(size_t* firstRecordEnd) {
  auto first = MakeSampleBankType("Alpha", 1);
  auto second = MakeSampleBankType("Beta", 2);
  TMemoryStream one;
  WriteBankTypeStream(one, {first.get()});
  *firstRecordEnd = one.Bytes().size();
  TMemoryStream both;
  WriteBankTypeStream(both, {first.get(), second.get()});
  return both.Bytes();
}

BankTypeLoadReport Read(const Bytes& bytes, TSLIST& list) {
  TMemoryStream stream(bytes);
  return ReadBankTypeStream(stream, "PWUSER.INI", list);
}

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST(DamagedBankTypeFile, TruncatedAtEveryOffsetKeepsTheEarlierTypes) {
  size_t firstEnd = 0;
  const Bytes whole = TwoTypeFile(&firstEnd);
  for (size_t size = 0; size < whole.size(); ++size) {
    SCOPED_TRACE(size);
    TSLIST list;
    const BankTypeLoadReport report =
        Read(Bytes(whole.begin(), whole.begin() + static_cast<long>(size)), list);
    EXPECT_TRUE(report.Damaged);
    ASSERT_EQ(report.Messages.size(), 1u);
    EXPECT_TRUE(Contains(report.Messages[0], "PWUSER.INI")) << report.Messages[0];
    EXPECT_TRUE(Contains(report.Messages[0], "byte offset")) << report.Messages[0];
    // The count of the one-type file differs, but its first record ends at the same offset.
    EXPECT_EQ(list.Count(), size >= firstEnd ? 1 : 0);
    if (size > firstEnd + 6) {
      EXPECT_TRUE(Contains(report.Messages[0], "'Beta'")) << report.Messages[0];
    }
  }
}

// A name of length 0 would leave the record's next bytes to be read as its fields: damage, named
// at the name's own byte, with the types before it kept.
TEST(DamagedBankTypeFile, ATypeNameOfLengthZeroIsDamage) {
  size_t firstEnd = 0;
  Bytes bytes = TwoTypeFile(&firstEnd);
  bytes[firstEnd] = 0;  // the second record's name length
  TSLIST list;
  const BankTypeLoadReport report = Read(bytes, list);
  EXPECT_TRUE(report.Damaged);
  ASSERT_EQ(report.Messages.size(), 1u);
  EXPECT_EQ(report.Messages[0], "PWUSER.INI, record 2 of 2 is damaged near byte offset " +
                                    std::to_string(firstEnd) + ": the bank type's name has a length of 0");
  EXPECT_EQ(list.Count(), 1);
}

TEST(DamagedBankTypeFile, CountAboveTheRecordsIsAnError) {
  size_t firstEnd = 0;
  Bytes bytes = TwoTypeFile(&firstEnd);
  const size_t countAt = 1 + kCurrentBankTypeVersion.size();
  bytes[countAt] = 3;
  TSLIST list;
  const BankTypeLoadReport report = Read(bytes, list);
  EXPECT_TRUE(report.Damaged);
  ASSERT_EQ(report.Messages.size(), 1u);
  EXPECT_TRUE(Contains(report.Messages[0], "record 3 of 3")) << report.Messages[0];
  EXPECT_TRUE(Contains(report.Messages[0], "byte offset " + std::to_string(bytes.size())))
      << report.Messages[0];
  EXPECT_EQ(list.Count(), 2);
}

TEST(DamagedBankTypeFile, CountsFrom32768AreErrors) {
  size_t firstEnd = 0;
  Bytes bytes = TwoTypeFile(&firstEnd);
  const size_t countAt = 1 + kCurrentBankTypeVersion.size();
  for (std::uint16_t count : {0x8000, 0xFFFF}) {
    bytes[countAt] = count & 0xFF;
    bytes[countAt + 1] = count >> 8;
    TSLIST list;
    const BankTypeLoadReport report = Read(bytes, list);
    EXPECT_TRUE(report.Damaged);
    ASSERT_EQ(report.Messages.size(), 1u);
    EXPECT_TRUE(Contains(report.Messages[0], std::to_string(count))) << report.Messages[0];
    EXPECT_EQ(list.Count(), 0);
  }
}

TEST(DamagedBankTypeFile, BlockCountFrom32768IsAnError) {
  auto t = MakeSampleBankType("Alpha", 0);
  TMemoryStream stream;
  WriteBankTypeStream(stream, {t.get()});
  Bytes bytes = stream.Bytes();
  // The parameter count is the first 06 00 after the 10 reserved bytes of the record's device fields.
  const Bytes marker = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 6, 0};
  auto at = std::search(bytes.begin(), bytes.end(), marker.begin(), marker.end());
  ASSERT_NE(at, bytes.end());
  at[11] = 0x80;
  TSLIST list;
  const BankTypeLoadReport report = Read(bytes, list);
  EXPECT_TRUE(report.Damaged);
  ASSERT_EQ(report.Messages.size(), 1u);
  EXPECT_TRUE(Contains(report.Messages[0], "'Alpha'")) << report.Messages[0];
  EXPECT_TRUE(Contains(report.Messages[0], "parameters")) << report.Messages[0];
}

TEST(DamagedBankTypeFile, LayoutThatDoesNotParseNamesTypeAndOffset) {
  size_t firstEnd = 0;
  Bytes bytes = TwoTypeFile(&firstEnd);
  // The second record's layout signature.
  const Bytes signature = {'T', 'P', 'F', '0'};
  auto at = std::search(bytes.begin() + static_cast<long>(firstEnd), bytes.end(), signature.begin(),
                        signature.end());
  ASSERT_NE(at, bytes.end());
  const auto layoutOffset = at - bytes.begin();
  at[0] = 'X';
  TSLIST list;
  const BankTypeLoadReport report = Read(bytes, list);
  EXPECT_TRUE(report.Damaged);
  ASSERT_EQ(report.Messages.size(), 1u);
  EXPECT_TRUE(Contains(report.Messages[0], "'Beta'")) << report.Messages[0];
  EXPECT_TRUE(Contains(report.Messages[0], std::to_string(layoutOffset))) << report.Messages[0];
  ASSERT_EQ(list.Count(), 1);
  EXPECT_EQ(list.Strings(0), "Alpha");
}

TEST(DamagedBankTypeFile, BytesAfterTheLastTypeAreReported) {
  size_t firstEnd = 0;
  Bytes bytes = TwoTypeFile(&firstEnd);
  const size_t end = bytes.size();
  bytes.push_back(0);
  bytes.push_back(0);
  TSLIST list;
  const BankTypeLoadReport report = Read(bytes, list);
  EXPECT_TRUE(report.Damaged);
  ASSERT_EQ(report.Messages.size(), 1u);
  EXPECT_TRUE(Contains(report.Messages[0], std::to_string(end))) << report.Messages[0];
  EXPECT_EQ(list.Count(), 2);
}

TEST(DamagedBankTypeFile, ReportIsShownAsErrorBoxes) {
  auto dialog = std::make_unique<RecordingConfirmDialog>();
  RecordingConfirmDialog* shown = dialog.get();
  auto previous = SetConfirmDialog(std::move(dialog));
  BankTypeLoadReport report;
  report.Messages = {"one", "two"};
  ShowBankTypeLoadReport(report);
  auto used = SetConfirmDialog(std::move(previous));
  ASSERT_EQ(used.get(), shown);
  ASSERT_EQ(shown->Requests.size(), 2u);
  EXPECT_EQ(shown->Requests[1], (ConfirmRequest{"Error", "two", false, "Ok"}));
}

}  // namespace
