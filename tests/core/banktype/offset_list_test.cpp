// A sound byte's definition: from the stored Min/Max/Offset/Bits to the raw range, and the range
// rules on raw bytes.
#include <gtest/gtest.h>

#include "core/banktype/param_lists.h"
#include "platform/classlib/base/exceptions.h"

namespace {

TEST(OffsetList, AddParamTurnsTheStoredRangeIntoRawBytes) {
  struct Case {
    std::int16_t min, max, offset;
    std::uint8_t bits;
    std::int16_t rawMin, rawMax, displayOffset;
  } cases[] = {
      {-64, 63, 64, 7, 0, 127, 64},     // (64-64) mod 128 = 0, (64+63) mod 128 = 127
      {-12, 12, 0, 8, 244, 12, 0},      // -12 mod 256 = -12, +256
      {-12, 12, 0, 7, 244, 12, 0},      // -12 mod 128 = -12, still +256 (not +128)
      {-20, -5, 0, 8, 236, -5, 0},      // a negative maximum gets nothing added
      {0, 255, 0, 8, 0, 255, 0},        //
      {0, 200, 0, 7, 0, 72, 0},         // 200 mod 128 = 72
      {0, 10, -300, 8, 212, -34, -44},  // -300 mod 256 = -44, +256 = 212; -290 mod 256 = -34
      {5, 5, 0, 8, 5, 5, 0},            //
      {0, 1, 0, 1, 0, 1, 0},            //
  };
  for (const Case& c : cases) {
    TOFFSETLIST list;
    list.AddParam("", c.min, c.max, c.offset, c.bits);
    SCOPED_TRACE(testing::Message() << c.min << ".." << c.max << " offset " << c.offset << " bits "
                                    << int{c.bits});
    EXPECT_EQ(list.GetParamRawMin(0), c.rawMin);
    EXPECT_EQ(list.GetParamRawMax(0), c.rawMax);
    EXPECT_EQ(list.GetParamOffset(0), c.displayOffset);
    EXPECT_EQ(list.GetParamBitCount(0), c.bits);
  }
}

TEST(OffsetList, SignedMinAndDisplayedRange) {
  struct Case {
    std::int16_t min, max, offset;
    std::uint8_t bits;
    int signedMin, displayMin, displayMax, mask;
  } cases[] = {
      {-64, 63, 64, 7, 0, -64, 63, 127},   //
      {-12, 12, 0, 8, -12, -12, 12, 255},  // 244 - 256
      {-20, -5, 0, 8, -20, -20, -5, 255},  // 236 - 256; RawMax -5 < RawMin counts as wrapped
      {5, 5, 0, 8, 5, 5, 5, 255},          //
      {0, 1, 0, 1, 0, 0, 1, 1},            //
  };
  for (const Case& c : cases) {
    TOFFSETLIST list;
    list.AddParam("", c.min, c.max, c.offset, c.bits);
    SCOPED_TRACE(testing::Message() << c.min << ".." << c.max);
    EXPECT_EQ(list.GetParamSignedMin(0), c.signedMin);
    EXPECT_EQ(list.GetParamDisplayMinReal(0), c.displayMin);
    EXPECT_EQ(list.GetParamDisplayMaxReal(0), c.displayMax);
    EXPECT_EQ(list.GetParamMask(0), c.mask);
  }
}

TEST(OffsetList, ClampAndRangeTestOfRawBytes) {
  struct Case {
    std::int16_t rawMin, rawMax;
    std::uint8_t byte;
    int clamped;
    bool inRange;
  } cases[] = {
      {10, 20, 5, 10, false},      // plain: below gives RawMin
      {10, 20, 10, 10, true},      //
      {10, 20, 20, 20, true},      //
      {10, 20, 21, 20, false},     // above gives RawMax
      {244, 12, 250, 250, true},   // wrapped: the upper run
      {244, 12, 12, 12, true},     // wrapped: the lower run
      {244, 12, 100, 244, false},  // between the runs gives RawMin
      {236, -5, 0, 236, false},    // negative maximum: nothing in the lower run
      {236, -5, 255, 255, true},   //
      {5, 5, 7, 7, false},         // equal: never clamped, but only 5 is in range
      {5, 5, 5, 5, true},          //
      {0, 255, 255, 255, true},    //
  };
  for (const Case& c : cases) {
    TOFFSETLIST list;
    list.Items.push_back(ParamDef{c.rawMin, c.rawMax, 0, 8});
    SCOPED_TRACE(testing::Message() << c.rawMin << ".." << c.rawMax << " byte " << int{c.byte});
    EXPECT_EQ(list.ClampParam(c.byte, 0), c.clamped);
    EXPECT_EQ(list.ParamInRange(c.byte, 0), c.inRange);
  }
}

TEST(OffsetList, BadBitCountsAndIndicesRaise) {
  TOFFSETLIST list;
  EXPECT_THROW(list.AddParam("", 0, 1, 0, 0), ERangeError);
  EXPECT_THROW(list.AddParam("", 0, 1, 0, 9), ERangeError);
  EXPECT_EQ(list.Count(), 0);

  list.AddParam("", 0, 127, 0, 7);
  EXPECT_THROW(list.SetParamBits(0, 9), ERangeError);
  EXPECT_EQ(list.GetParamBitCount(0), 7);
  list.SetParamBits(0, 3);
  EXPECT_EQ(list.GetParamMask(0), 7);
  list.Items[0].Bits = 0;  // only a definition built by hand can hold this
  EXPECT_THROW(list.GetParamMask(0), ERangeError);

  EXPECT_THROW(list.GetParamRawMin(1), EListError);
  EXPECT_THROW(list.ClampParam(0, -1), EListError);
  EXPECT_THROW(list.SetParamRawMax(5, 0), EListError);
}

TEST(OffsetList, SettersChangeOneEntry) {
  TOFFSETLIST list;
  list.AddParam("", 0, 127, 0, 7);
  list.AddParam("", 0, 127, 0, 7);
  list.SetParamRawMin(1, 3);
  list.SetParamRawMax(1, 90);
  list.SetParamOffset(1, -7);
  EXPECT_EQ(list.GetParamRawMin(1), 3);
  EXPECT_EQ(list.GetParamRawMax(1), 90);
  EXPECT_EQ(list.GetParamDisplayMinReal(1), 10);  // 3 - (-7)
  EXPECT_EQ(list.GetParamDisplayMaxReal(0), 127);
}

}  // namespace
