// Reading and writing data-byte parameters: the displayed values, the range rules, the part or
// group offset and every byte position that could fall outside the sound.
#include "core/params/param_values.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <vector>

#include "core/banktype/TSET.h"
#include "platform/classlib/base/exceptions.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Bytes 0..5 hold the ranges worth testing, bytes 6..15 plain 0..127 parameters.
std::unique_ptr<TSET> SixteenByteType() {
  auto t = std::make_unique<TSET>(nullptr);
  t->SoundSize = 16;
  t->ParamDefs.AddParam("", -64, 63, 64, 7);  // 0: raw 0..127, display offset 64
  t->ParamDefs.AddParam("", -12, 12, 0, 8);   // 1: wrapped raw 244..255, 0..12
  t->ParamDefs.AddParam("", -12, 12, 0, 7);   // 2: wrapped as well, raw 244..255, 0..12
  t->ParamDefs.AddParam("", -20, -5, 0, 8);   // 3: raw 236, max -5 (a negative maximum)
  t->ParamDefs.AddParam("", 5, 5, 0, 8);      // 4: raw 5..5
  t->ParamDefs.AddParam("", 0, 255, 0, 8);    // 5: raw 0..255
  for (int k = 6; k < 16; ++k) t->ParamDefs.AddParam("", 0, 127, 0, 7);
  return t;
}

TEST(ParamValues, ReadingDataBytes) {
  const auto t = SixteenByteType();
  struct Case {
    int index, offset;
    std::size_t position;
    std::uint8_t byte;
    int value;
  } cases[] = {
      {0, 0, 0, 0, -64},        // 0 - 64
      {0, 0, 0, 127, 63},       // 127 - 64
      {0, 0, 0, 200, 63},       // clamped to 127
      {1, 0, 1, 250, -6},       // 250 is above the displayed maximum 12: 250 - 256
      {1, 0, 1, 100, -12},      // between the runs: clamped to 244, 244 - 256
      {1, 0, 1, 12, 12},        //
      {1, 0, 1, 0, 0},          //
      {2, 0, 2, 255, -1},       // 7 bits, still 8-bit two's complement
      {3, 0, 3, 0, -20},        // clamped to 236: 236 - 256
      {3, 0, 3, 235, -20},      //
      {3, 0, 3, 251, -5},       // 251 - 256
      {3, 0, 3, 252, -4},       // in range, above the displayed maximum -5
      {3, 0, 3, 255, -1},       //
      {4, 0, 4, 7, -249},       // equal range: not clamped, 7 > 5 so 7 - 256
      {4, 0, 4, 3, 3},          //
      {5, 0, 5, 200, 200},      //
      {10, 3, 13, 33, 33},      // the offset moves the read to byte 13
      {10, 8, 10, 33, 33},      // 18 is past the sound: the offset is dropped
      {10, -4, 6, 9, 9},        // a negative offset moves back
      {2, -4, 2, 255, -1},      // -2 is before the sound: the offset is dropped
      {0, 1, 1, 250, -6},       // the byte moved to is read with its own definition
      {10, INT_MAX, 10, 5, 5},  // no overflow of Index + Offset
  };
  for (const Case& c : cases) {
    Bytes data(16, 0);
    data[c.position] = c.byte;
    SCOPED_TRACE(testing::Message() << "index " << c.index << " offset " << c.offset << " byte "
                                    << int{c.byte});
    EXPECT_EQ(GetParamValue(c.index, data, c.offset, *t), c.value);
  }
}

TEST(ParamValues, WritingDataBytes) {
  const auto t = SixteenByteType();
  struct Case {
    int index, offset, value;
    bool written;
    std::size_t position;  // the byte that changes when written
    std::uint8_t byte;
  } cases[] = {
      {0, 0, 0, true, 0, 64},      // (0 + 64) mod 128
      {0, 0, -64, true, 0, 0},     //
      {0, 0, 63, true, 0, 127},    //
      {0, 0, 64, true, 0, 0},      // 128 mod 128 = 0: aliased, and in range
      {1, 0, -1, true, 1, 255},    // -1 mod 256 = -1, +256
      {1, 0, 12, true, 1, 12},     //
      {1, 0, 13, false, 0, 0},     // 13 lies between the runs
      {1, 0, -13, false, 0, 0},    // 243 lies between the runs
      {2, 0, -1, true, 2, 255},    // -1 mod 128 = -1, +256 (not +128)
      {2, 0, -12, true, 2, 244},   //
      {3, 0, -4, true, 3, 252},    // 252 >= 236 passes, though above the displayed maximum -5
      {3, 0, -21, false, 0, 0},    // 235
      {3, 0, 0, false, 0, 0},      // 0 is neither >= 236 nor <= -5
      {4, 0, 5, true, 4, 5},       //
      {4, 0, 4, false, 0, 0},      //
      {4, 0, 6, false, 0, 0},      //
      {5, 0, 300, true, 5, 44},    // 300 mod 256: the aliased write layouts rely on
      {5, 0, -1, true, 5, 255},    //
      {5, 0, 256, true, 5, 0},     //
      {10, 0, 200, true, 10, 72},  // 200 mod 128
      {10, 3, 9, true, 13, 9},     //
      {10, -4, 9, true, 6, 9},     //
      {10, 8, 9, false, 0, 0},     // 18 is past the sound: refused, not dropped
      {2, -4, 9, false, 0, 0},     // -2 is before the sound
      {10, INT_MAX, 9, false, 0, 0},
      {-1, 5, 9, false, 0, 0},  // an unbound index names nothing, whatever the offset
      {16, 0, 9, false, 0, 0},  // no virtual parameters
      {40, 0, 9, false, 0, 0},
      {0, 0, INT_MAX, true, 0, 63},  // (2^31 - 1 + 64) mod 128 = 63, without overflow
      {5, 0, INT_MIN, true, 5, 0},   // -2^31 mod 256 = 0
  };
  for (const Case& c : cases) {
    const Bytes before(16, 0x5A);
    Bytes data = before;
    SCOPED_TRACE(testing::Message() << "index " << c.index << " offset " << c.offset << " value " << c.value);
    ASSERT_EQ(SetParamValue(data, c.index, c.value, c.offset, *t), c.written);
    Bytes expected = before;
    if (c.written) expected[c.position] = c.byte;
    EXPECT_EQ(data, expected);
  }
}

TEST(ParamValues, MissingDefinitionsAndShortDataReadZeroAndRefuseWrites) {
  auto t = std::make_unique<TSET>(nullptr);
  t->SoundSize = 4;
  t->ParamDefs.AddParam("", 0, 127, 0, 7);
  t->ParamDefs.AddParam("", 0, 127, 0, 7);  // bytes 2 and 3 have no definition
  Bytes data{11, 22, 33, 44};
  EXPECT_EQ(GetParamValue(1, data, 0, *t), 22);
  EXPECT_EQ(GetParamValue(3, data, 0, *t), 0);
  EXPECT_EQ(GetParamValue(0, data, 3, *t), 0);  // inside the sound, without a definition
  EXPECT_FALSE(SetParamValue(data, 3, 1, 0, *t));
  EXPECT_FALSE(SetParamValue(data, 0, 1, 2, *t));
  EXPECT_EQ(data, (Bytes{11, 22, 33, 44}));
  EXPECT_EQ(GetParamMin(3, *t), 0);
  EXPECT_EQ(GetParamDisplayMax(3, *t), 0);

  const auto sixteen = SixteenByteType();
  Bytes shortData{1, 2, 3, 4};  // less data than the sound size
  EXPECT_EQ(GetParamValue(10, shortData, 0, *sixteen), 0);
  EXPECT_EQ(GetParamValue(0, shortData, 8, *sixteen), 0);
  EXPECT_FALSE(SetParamValue(shortData, 10, 1, 0, *sixteen));
  EXPECT_EQ(shortData, (Bytes{1, 2, 3, 4}));
  EXPECT_EQ(GetParamValue(0, {}, 0, *sixteen), 0);  // no data
  Bytes data16(16, 100);
  EXPECT_EQ(GetParamValue(-1, data16, 0, *sixteen), 0);
  EXPECT_EQ(GetParamValue(-1, data16, 5, *sixteen), 0);
  EXPECT_EQ(GetParamValue(16, data16, 0, *sixteen), 0);  // past the virtual parameters
}

TEST(ParamValues, ABitCountOutsideOneToEightRaisesARangeError) {
  auto t = SixteenByteType();
  t->ParamDefs.Items[6].Bits = 9;  // only a definition built by hand can hold this
  Bytes data(16, 0);
  EXPECT_THROW(SetParamValue(data, 6, 1, 0, *t), ERangeError);
  EXPECT_EQ(data, Bytes(16, 0));
}

TEST(ParamValues, RangesAndStepLimits) {
  const auto t = SixteenByteType();
  struct Case {
    int index;
    int min, max, displayMin, displayMax;
  } cases[] = {
      {0, 0, 127, -64, 63},   //
      {1, 244, 12, -12, 12},  // 244 - 256
      {3, 236, -5, -20, -5},  //
      {4, 5, 5, 5, 5},        //
      {-1, 0, 0, 0, 0},       // names nothing
      {16, 0, 0, 0, 0},       //
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    EXPECT_EQ(GetParamMin(c.index, *t), c.min);
    EXPECT_EQ(GetParamMax(c.index, *t), c.max);
    EXPECT_EQ(GetParamDisplayMin(c.index, *t), c.displayMin);
    EXPECT_EQ(GetParamDisplayMax(c.index, *t), c.displayMax);
  }

  struct Limit {
    int index, floor, ceiling, lower, upper;
  } limits[] = {
      {0, -65500, 65500, -64, 63},              // the edition window's bounds
      {0, -10, 10, -9, 9},                      // Floor + 1 and Ceiling - 1 are nearer
      {-1, -65500, 65500, 0, 0},                // 0 stands for the range of a negative index
      {-1, 5, -5, 6, -6},                       //
      {0, INT_MAX, INT_MIN, INT_MAX, INT_MIN},  // Floor + 1 and Ceiling - 1 do not overflow
  };
  for (const Limit& l : limits) {
    SCOPED_TRACE(testing::Message() << l.index << " " << l.floor << " " << l.ceiling);
    EXPECT_EQ(LowerStepLimit(l.index, l.floor, *t), l.lower);
    EXPECT_EQ(UpperStepLimit(l.index, l.ceiling, *t), l.upper);
  }
}

}  // namespace
