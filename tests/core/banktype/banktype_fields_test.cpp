// The table of the bank-type record: every element of an array member has its row, and a number
// stored wider than its member keeps the member's bits.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/banktype/TSET.h"
#include "core/banktype/banktype_fields.h"
#include "core/common/record_stream.h"
#include "platform/classlib/base/streams.h"

namespace {

TEST(BankTypeFields, EachArrayElementHasOneRowInOrder) {
  std::map<std::string, int> nextElement;
  for (const BankTypeField& field : BankTypeRecordFields()) {
    if (!IsArrayElement(field)) continue;
    int& next = nextElement[std::string(field.Name)];
    EXPECT_EQ(field.Element, next) << field.Name;
    next = field.Element + 1;
  }
  const std::map<std::string, int> sizes = {
      {"GroupCount", 4}, {"GroupSize", 4}, {"GroupStep", 4}, {"CharCodes", 6}};
  EXPECT_EQ(nextElement, sizes);
}

// SoundSize is signed 16-bit but stored in four bytes: the two high bytes are zero whatever the
// sign, and only the low two count on reading (40 00 01 00 is 64).
TEST(BankTypeFields, WideUnsignedFieldHoldsTheMembersBits) {
  const BankTypeField* soundSize = nullptr;
  for (const BankTypeField& field : BankTypeRecordFields())
    if (field.Name == "SoundSize") soundSize = &field;
  ASSERT_NE(soundSize, nullptr);
  struct Case {
    std::int16_t member;
    std::vector<std::uint8_t> stored;
  };
  const Case cases[] = {
      {64, {0x40, 0x00, 0x00, 0x00}},
      {-1, {0xFF, 0xFF, 0x00, 0x00}},
      {-32768, {0x00, 0x80, 0x00, 0x00}},
  };
  for (const Case& c : cases) {
    TSET written(nullptr);
    written.SoundSize = c.member;
    TMemoryStream stream;
    VisitStoredValue(written, *soundSize,
                     [&](const auto& value) { WriteStoredValue(stream, *soundSize, value); });
    EXPECT_EQ(stream.Bytes(), c.stored) << c.member;
  }
  const std::vector<std::uint8_t> highBytesSet = {0x40, 0x00, 0x01, 0x00};
  TMemoryStream stream(highBytesSet);
  TSET read(nullptr);
  VisitStoredValue(read, *soundSize, [&](auto& value) { ReadStoredValue(stream, *soundSize, value); });
  EXPECT_EQ(read.SoundSize, 64);
}

}  // namespace
