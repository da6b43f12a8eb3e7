// The parameter blocks as a bank-type file stores them, names included, typed out by hand.
#include <gtest/gtest.h>

#include "core/banktype/param_lists.h"
#include "platform/classlib/base/exceptions.h"
#include "platform/classlib/base/streams.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(AddParam, TurnsTheStoredRangeIntoRawBytes) {
  struct Case {
    std::int16_t min, max, offset;
    std::uint8_t bits;
    std::int16_t rawMin, rawMax, displayOffset;
  };
  const Case cases[] = {
      {-64, 63, 64, 7, 0, 127, 64}, {-12, 12, 0, 8, 244, 12, 0},      {-12, 12, 0, 7, 244, 12, 0},
      {-20, -5, 0, 8, 236, -5, 0},  {0, 99, -300, 8, 212, -201, -44},
  };
  for (const Case& c : cases) {
    TOFFSETLIST list;
    list.AddParam("x", c.min, c.max, c.offset, c.bits);
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.Items[0].RawMin, c.rawMin) << c.min << ".." << c.max;
    EXPECT_EQ(list.Items[0].RawMax, c.rawMax) << c.min << ".." << c.max;
    EXPECT_EQ(list.Items[0].DisplayOffset, c.displayOffset);
    EXPECT_EQ(list.Items[0].Bits, c.bits);
  }
}

TEST(AddParam, BitCountOutsideOneToEightIsARangeError) {
  for (std::uint8_t bits : {0, 9, 255}) {
    TOFFSETLIST list;
    EXPECT_THROW(list.AddParam("", 0, 1, 0, bits), ERangeError);
    EXPECT_EQ(list.Count(), 0);
  }
}

// clang-format off
constexpr char kParamBlock[] =
    "\x02\x00"                                        // two parameters
    "\x06" "Cutoff" "\x00\x00" "\x7F\x00" "\x00\x00" "\x07"
    "\x03" "Pan" "\xC0\xFF" "\x3F\x00" "\x40\x00" "\x07"
    "\xEE";                                           // the next block
// clang-format on

TEST(TOFFSETLIST, ReadsTheBlockAndSkipsTheNames) {
  TMemoryStream stream(Bytes(kParamBlock, kParamBlock + sizeof kParamBlock - 1));
  TOFFSETLIST list;
  list.AddParam("", 0, 1, 0, 1);  // replaced
  list.LoadFromStream(stream);
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(list.Items[0].RawMax, 127);
  EXPECT_EQ(list.Items[1].DisplayOffset, 64);
  EXPECT_EQ(stream.Position(), static_cast<std::int64_t>(sizeof kParamBlock - 2));
}

TEST(TOFFSETLIST, BadBitCountRaisesOnceTheBlockIsConsumed) {
  Bytes bytes(kParamBlock, kParamBlock + sizeof kParamBlock - 1);
  bytes[2 + 7 + 6] = 9;  // the first entry's bit count
  TMemoryStream stream(bytes);
  TOFFSETLIST list;
  EXPECT_THROW(list.LoadFromStream(stream), ERangeError);
  EXPECT_EQ(stream.Position(), static_cast<std::int64_t>(bytes.size() - 1));
}

// clang-format off
constexpr char kVirtualEntry[] =
    "\x04\x00" "Wave"                                 // name length and name
    "\x0A\x00\x00\x00" "\x02" "\x04"                  // field 1: byte 10, 2 bits, shift 4
    "\x0B\x00\x00\x00" "\x07" "\x00"                  // field 2: byte 11, 7 bits
    "\x0C\x00\x00\x00" "\x01" "\x07"                  // field 3: byte 12, 1 bit, shift 7
    "\xF9\xFF\xFF\xFF"                                // DisplayOffset -7
    "\x01\x00\x00\x00"                                // Min 1
    "\xFF\x01\x00\x00";                               // Max 511
// clang-format on

TEST(TVIRTUAL, ReadsThreeFieldsOrTwoFromTheFirstVersion) {
  Bytes three(kVirtualEntry, kVirtualEntry + sizeof kVirtualEntry - 1);
  Bytes two = three;
  two.erase(two.begin() + 6 + 12, two.begin() + 6 + 18);  // the first version stores no field 3
  struct Case {
    std::string version;
    Bytes bytes;
    std::int32_t offset3;
    std::uint8_t bits3, shift3;
  };
  const Case cases[] = {{"Patchwright 1.3.0", three, 12, 1, 7}, {"Patchwright 1.0", two, -1, 0, 0}};
  for (const Case& c : cases) {
    TMemoryStream stream(c.bytes);
    TVIRTUAL v;
    v.LoadFromStream(stream, c.version);
    EXPECT_EQ(stream.Position(), static_cast<std::int64_t>(c.bytes.size())) << c.version;
    EXPECT_EQ(v.Offset, (std::array<std::int32_t, 3>{10, 11, c.offset3})) << c.version;
    EXPECT_EQ(v.Bits, (std::array<std::uint8_t, 3>{2, 7, c.bits3})) << c.version;
    EXPECT_EQ(v.Shift, (std::array<std::uint8_t, 3>{4, 0, c.shift3})) << c.version;
    EXPECT_EQ(v.DisplayOffset, -7);
    EXPECT_EQ(v.Min, 1);
    EXPECT_EQ(v.Max, 511);
  }
}

}  // namespace
