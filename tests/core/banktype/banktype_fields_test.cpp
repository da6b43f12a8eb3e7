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

// Files written by hand name their parameters; the names are skipped, a virtual parameter's behind
// a 16-bit length, and a "Patchwright 1.0" entry leaves its third bit field unused.
TEST(BankTypeFields, EntryNamesAreSkippedAndAbsentFieldsTakeTheirDefaults) {
  // clang-format off
  constexpr char kParam[] =
      "\x06" "Cutoff" "\xC0\xFF" "\x3F\x00" "\x40\x00" "\x07";  // -64..63, offset 64, 7 bits
  constexpr char kVirtual[] =
      "\x06\x00" "Detune"
      "\x05\x00\x00\x00" "\x03" "\x04"                        // field 1: byte 5, 3 bits, shift 4
      "\x06\x00\x00\x00" "\x07" "\x00"                        // field 2: byte 6, 7 bits
      "\xF4\xFF\xFF\xFF" "\x00\x00\x00\x00" "\x0C\x00\x00\x00";  // DisplayOffset -12, 0..12
  // clang-format on
  const std::vector<std::uint8_t> bytes(kParam, kParam + sizeof kParam - 1);
  TMemoryStream paramStream(bytes);
  StoredParam p;
  ReadRecordFields(paramStream, p, ParamEntryFields(), BankTypeFileLayout{});
  EXPECT_EQ(paramStream.Position(), paramStream.Size());
  EXPECT_EQ(p.Min, -64);
  EXPECT_EQ(p.Max, 63);
  EXPECT_EQ(p.Offset, 64);
  EXPECT_EQ(p.Bits, 7);

  const std::vector<std::uint8_t> virtualBytes(kVirtual, kVirtual + sizeof kVirtual - 1);
  TMemoryStream virtualStream(virtualBytes);
  TVIRTUAL v;
  v.Offset[2] = 9;
  ReadRecordFields(virtualStream, v, VirtualParamFields(), LayoutOfVersion("Patchwright 1.0"));
  EXPECT_EQ(virtualStream.Position(), virtualStream.Size());
  EXPECT_EQ(v.Offset, (std::array<std::int32_t, 3>{5, 6, -1}));
  EXPECT_EQ(v.Bits, (std::array<std::uint8_t, 3>{3, 7, 0}));
  EXPECT_EQ(v.Shift, (std::array<std::uint8_t, 3>{4, 0, 0}));
  EXPECT_EQ(v.DisplayOffset, -12);
  EXPECT_EQ(v.Min, 0);
  EXPECT_EQ(v.Max, 12);
}

}  // namespace
