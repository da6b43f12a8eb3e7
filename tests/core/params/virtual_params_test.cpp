// Virtual parameters: values assembled from bit fields, with the display wrap, the range rules
// and writes that must change nothing but the fields' own bits.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <vector>

#include "core/banktype/TSET.h"
#include "core/params/param_values.h"
#include "platform/classlib/base/exceptions.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

struct Field {
  std::int32_t offset = -1;
  std::uint8_t bits = 0, shift = 0;
};

TVIRTUAL Virtual(Field f1, Field f2, Field f3, std::int32_t displayOffset, std::int32_t min,
                 std::int32_t max) {
  TVIRTUAL v;
  const Field fields[] = {f1, f2, f3};
  for (std::size_t n = 0; n < 3; ++n) {
    v.Offset[n] = fields[n].offset;
    v.Bits[n] = fields[n].bits;
    v.Shift[n] = fields[n].shift;
  }
  v.DisplayOffset = displayOffset;
  v.Min = min;
  v.Max = max;
  return v;
}

enum Item {
  kTwoFields,     // field 1 byte 10 bits 4-5, field 2 byte 11 bits 0-6; 0..511
  kThreeFields,   // field 1 byte 2 bits 5-7, field 2 byte 0 bits 2-5, field 3 byte 1 bits 1-2; 0..511
  kWrapped,       // byte 3 bits 0-6; raw 64..127 then 0..63, display offset 64
  kEqual,         // byte 4 bits 0-7; Min = Max = 5
  kPastTheSound,  // field 1 byte 15 bits 4-7, field 2 byte 16 (outside a 16-byte sound) bits 0-3
  kWideField,     // byte 5, 4 bits shifted by 6: damaged, only bits 6-7 lie in the byte
  kHugeUnused,    // byte 6 bits 0-7; the unused fields store 255 bits each
  kLimits,        // byte 7 bits 0-7; Min and Max at the ends of 32 bits
  kCount
};

std::unique_ptr<TSET> TypeWithVirtuals() {
  auto t = std::make_unique<TSET>(nullptr);
  t->SoundSize = 16;
  for (int k = 0; k < 16; ++k) t->ParamDefs.AddParam("", 0, 255, 0, 8);
  auto& items = t->VirtualParams.Items;
  items.resize(kCount);
  items[kTwoFields] = Virtual({10, 2, 4}, {11, 7, 0}, {}, 0, 0, 511);
  items[kThreeFields] = Virtual({2, 3, 5}, {0, 4, 2}, {1, 2, 1}, 0, 0, 511);
  items[kWrapped] = Virtual({3, 7, 0}, {}, {}, 64, 64, 63);
  items[kEqual] = Virtual({4, 8, 0}, {}, {}, 0, 5, 5);
  items[kPastTheSound] = Virtual({15, 4, 4}, {16, 4, 0}, {}, 0, 0, 255);
  items[kWideField] = Virtual({}, {}, {5, 4, 6}, 0, 0, 15);
  items[kHugeUnused] = Virtual({-1, 255, 0}, {-1, 255, 0}, {6, 8, 0}, 0, 0, 255);
  items[kLimits] = Virtual({7, 8, 0}, {}, {}, -32768, INT_MIN, INT_MAX);
  return t;
}

struct Byte {
  std::size_t position;
  std::uint8_t value;
};

TEST(VirtualParams, Reading) {
  const auto t = TypeWithVirtuals();
  struct Case {
    int item, offset;
    std::vector<Byte> bytes;
    int value;
  } cases[] = {
      // byte 10 = 0x20: bits 4-5 = 2; byte 11 = 5: 2 * 128 + 5
      {kTwoFields, 0, {{10, 0x20}, {11, 0x05}}, 261},
      // byte 11's top bit and byte 10's other bits belong to no field
      {kTwoFields, 0, {{10, 0xCF}, {11, 0x80}}, 0},
      // byte 2 = 011 11111: field 1 = 3; byte 0 = 10 1101 01: field 2 = 13;
      // byte 1 = 11111 01 1: field 3 = 1; 3 * 64 + 13 * 4 + 1
      {kThreeFields, 0, {{2, 0x7F}, {0, 0xB5}, {1, 0xFB}}, 245},
      // the same with a part offset of 4: bytes 6, 4 and 5
      {kThreeFields, 4, {{6, 0x7F}, {4, 0xB5}, {5, 0xFB}}, 245},
      // offset -1: field 2 falls before the sound and reads 0; field 1 byte 1 = 0xE0: 7,
      // field 3 byte 0 = 0x06: 3; 7 * 64 + 0 + 3
      {kThreeFields, -1, {{1, 0xE0}, {0, 0x06}}, 451},
      {kWrapped, 0, {{3, 0}}, 64},     // 0 - 64 is below the displayed minimum 0: + 128
      {kWrapped, 0, {{3, 63}}, 127},   // -1 + 128
      {kWrapped, 0, {{3, 64}}, 0},     //
      {kWrapped, 0, {{3, 127}}, 63},   //
      {kWrapped, 0, {{3, 0x80}}, 64},  // the top bit is not part of the field
      {kEqual, 0, {{4, 5}}, 5},        //
      {kEqual, 0, {{4, 9}}, -247},     // above the displayed maximum 5: 9 - span 256
      // byte 15 = 0xA0: field 1 = 10; field 2 lies past the sound and reads 0: 10 * 16
      {kPastTheSound, 0, {{15, 0xA0}}, 160},
      {kPastTheSound, INT_MAX, {{15, 0xA0}}, 0},  // both fields outside, no overflow
      {kWideField, 0, {{5, 0xFF}}, 3},            // only bits 6-7
      {kHugeUnused, 0, {{6, 0x42}}, 66},
      {kLimits, 0, {{7, 10}}, 32778},  // 10 + 32768
  };
  for (const Case& c : cases) {
    Bytes data(16, 0);
    for (const Byte& b : c.bytes) data[b.position] = b.value;
    SCOPED_TRACE(testing::Message() << "item " << c.item << " offset " << c.offset);
    EXPECT_EQ(t->VirtualParams.GetValue(c.item, data, c.offset), c.value);
    EXPECT_EQ(GetParamValue(16 + c.item, data, c.offset, *t), c.value);
  }
}

TEST(VirtualParams, WritingChangesOnlyTheFieldsBits) {
  const auto t = TypeWithVirtuals();
  struct Case {
    int item, offset, value;
    std::uint8_t fill;  // every byte before the write
    bool written;
    std::vector<Byte> changed;
  } cases[] = {
      // 300 = 10 0101100: byte 11's low 7 bits = 0x2C, byte 10's bits 4-5 = 2
      {kTwoFields, 0, 300, 0x00, true, {{11, 0x2C}, {10, 0x20}}},
      {kTwoFields, 0, 300, 0xFF, true, {{11, 0xAC}, {10, 0xEF}}},  // 0x80 | 0x2C; 0xCF | 0x20
      {kTwoFields, 0, 512, 0xFF, false, {}},                       // above Max
      {kTwoFields, 0, -1, 0xFF, false, {}},                        // below Min
      // 421 = 110 1001 01: byte 2 bits 5-7 = 6, byte 0 bits 2-5 = 9, byte 1 bits 1-2 = 1
      {kThreeFields, 0, 421, 0x00, true, {{2, 0xC0}, {0, 0x24}, {1, 0x02}}},
      // 0x1F | 0xC0; 0xC3 | 0x24; 0xF9 | 0x02
      {kThreeFields, 0, 421, 0xFF, true, {{2, 0xDF}, {0, 0xE7}, {1, 0xFB}}},
      {kThreeFields, 4, 421, 0x00, true, {{6, 0xC0}, {4, 0x24}, {5, 0x02}}},  // part offset 4
      {kThreeFields, -1, 421, 0xFF, false, {}},  // field 2 would be written before the sound
      {kThreeFields, 14, 421, 0xFF, false, {}},  // field 1 would be written past it
      {kThreeFields, 0, 600, 0xFF, false, {}},   // above Max
      // wrapped: every value passes the range test; 63 + 64 = 127
      {kWrapped, 0, 63, 0x00, true, {{3, 0x7F}}},
      // 64 + 64 = 128 leaves 0 in the field (the displayed range 0..127 relies on this); top bit kept
      {kWrapped, 0, 64, 0xFF, true, {{3, 0x80}}},
      {kWrapped, 0, 127, 0x00, true, {{3, 0x3F}}},  // 191 leaves 63
      {kWrapped, 0, -64, 0xFF, true, {{3, 0x80}}},  // 0
      {kWrapped, 0, -65, 0xFF, false, {}},          // -1 once the display offset is added back
      {kWrapped, 0, -100, 0xFF, false, {}},         // -36
      {kWrapped, 0, INT_MIN, 0xFF, false, {}},      // no overflow on adding the offset
      {kEqual, 0, 5, 0x00, false, {}},              // Min = Max refuses every write
      {kEqual, 0, 0, 0x00, false, {}},
      {kPastTheSound, 0, 0x55, 0xFF, false, {}},     // field 2 lies past the sound: nothing written
      {kWideField, 0, 15, 0x3F, true, {{5, 0xFF}}},  // only bits 6-7 take the value
      {kWideField, 0, 4, 0xFF, true, {{5, 0x3F}}},   // 0100: bits 6-7 get 00
      {kHugeUnused, 0, 200, 0x00, true, {{6, 200}}},
      {kLimits, 0, 32768, 0x11, true, {{7, 0x00}}},    // raw 32768 - 32768 = 0
      {kLimits, 0, INT_MAX, 0x11, true, {{7, 0xFF}}},  // raw 0x7FFFFFFF - 0x8000 = 0x7FFF7FFF
      {kLimits, 0, INT_MIN, 0x11, false, {}},          // -2^31 - 32768 must not wrap round to positive
  };
  for (const Case& c : cases) {
    Bytes data(16, c.fill);
    SCOPED_TRACE(testing::Message() << "item " << c.item << " offset " << c.offset << " value " << c.value);
    ASSERT_EQ(SetParamValue(data, 16 + c.item, c.value, c.offset, *t), c.written);
    Bytes expected(16, c.fill);
    for (const Byte& b : c.changed) expected[b.position] = b.value;
    EXPECT_EQ(data, expected);
  }
}

TEST(VirtualParams, WrittenValuesReadBack) {
  const auto t = TypeWithVirtuals();
  const struct Case {
    int item, from, to;
  } cases[] = {{kTwoFields, 0, 511}, {kThreeFields, 0, 511}, {kWrapped, 0, 127}};
  for (const Case& c : cases)
    for (int value = c.from; value <= c.to; ++value) {
      Bytes data(16, 0xA5);
      ASSERT_TRUE(SetParamValue(data, 16 + c.item, value, 0, *t)) << c.item << " " << value;
      EXPECT_EQ(GetParamValue(16 + c.item, data, 0, *t), value) << c.item;
    }
}

TEST(VirtualParams, RangeSpanAndFields) {
  auto t = TypeWithVirtuals();
  const TVIRTUALLIST& list = t->VirtualParams;
  struct Case {
    int item;
    int min, max, displayMin, displayMax;
    std::int64_t span;
  } cases[] = {
      {kTwoFields, 0, 511, 0, 511, 512},
      {kThreeFields, 0, 511, 0, 511, 512},
      {kWrapped, 64, 63, 0, 127, 128},                             // -1 + 128
      {kEqual, 5, 5, 5, 5, 256},                                   //
      {kHugeUnused, 0, 255, 0, 255, std::int64_t{1} << 62},        // 518 bits count as 62
      {kLimits, INT_MIN, INT_MAX, INT_MIN + 32768, INT_MAX, 256},  // Max + 32768 is held at INT_MAX
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    EXPECT_EQ(GetParamMin(16 + c.item, *t), c.min);
    EXPECT_EQ(GetParamMax(16 + c.item, *t), c.max);
    EXPECT_EQ(GetParamDisplayMin(16 + c.item, *t), c.displayMin);
    EXPECT_EQ(GetParamDisplayMax(16 + c.item, *t), c.displayMax);
    EXPECT_EQ(list.GetDisplayMin(c.item), c.displayMin);
    EXPECT_EQ(list.GetSpan(c.item), c.span);
  }
  EXPECT_EQ(LowerStepLimit(16 + kWrapped, -65500, *t), 0);
  EXPECT_EQ(UpperStepLimit(16 + kWrapped, 65500, *t), 127);

  // The span counts the stored bit count of an unused field too.
  t->VirtualParams.Items[kTwoFields].Bits[2] = 3;
  EXPECT_EQ(list.GetSpan(kTwoFields), 4096);

  EXPECT_EQ(list.GetOffset(kTwoFields, 1), 10);
  EXPECT_EQ(list.GetOffset(kTwoFields, 3), -1);
  EXPECT_EQ(list.GetBits(kTwoFields, 2), 7);
  EXPECT_EQ(list.GetShift(kTwoFields, 1), 4);
  EXPECT_EQ(list.GetDisplayOffset(kWrapped), 64);
  EXPECT_THROW(list.GetOffset(kTwoFields, 0), EListError);
  EXPECT_THROW(list.GetBits(kTwoFields, 4), EListError);
  EXPECT_THROW(list.GetMin(kCount), EListError);
  Bytes data(16, 0);
  EXPECT_THROW(list.GetValue(-1, data, 0), EListError);
}

TEST(VirtualParams, IndicesPastTheListNameNothing) {
  const auto t = TypeWithVirtuals();
  Bytes data(16, 0x33);
  EXPECT_EQ(GetParamValue(16 + kCount, data, 0, *t), 0);
  EXPECT_FALSE(SetParamValue(data, 16 + kCount, 1, 0, *t));
  EXPECT_FALSE(SetParamValue(data, INT_MAX, 1, 0, *t));
  EXPECT_EQ(data, Bytes(16, 0x33));
  EXPECT_EQ(GetParamMax(INT_MAX, *t), 0);
}

}  // namespace
