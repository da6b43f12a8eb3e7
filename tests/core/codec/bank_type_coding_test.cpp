// The codec sizes that a bank type fixes: its split groups and its parameters' bit counts.
#include "core/codec/bank_type_coding.h"

#include <gtest/gtest.h>

#include "core/banktype/TSET.h"
#include "core/codec/codec.h"
#include "platform/classlib/base/exceptions.h"
#include "tests/core/codec/test_bytes.h"

namespace {

TEST(BankTypeCoding, GroupDataSizeIsTheDecodedGroupSize) {
  TSET bankType(nullptr);
  bankType.DataFormat = 8;
  bankType.SoundsPerBank = 1;
  bankType.GroupSize = {439, 16, 0, -5};  // a negative stored size carries nothing
  struct Case {
    int group;
    std::int32_t dataSize;
  } cases[] = {{1, 384}, {2, 14}, {3, 0}, {4, 0}, {0, 0}, {5, 0}, {-1, 0}};
  for (const Case& c : cases) EXPECT_EQ(GetGroupDataSize(c.group, bankType), c.dataSize) << c.group;

  bankType.DataFormat = 14;
  EXPECT_EQ(GetGroupDataSize(1, bankType), 219);
  bankType.DataFormat = 12;
  bankType.SoundsPerBank = 0;
  EXPECT_THROW(GetGroupDataSize(1, bankType), ERangeError);
}

TEST(BankTypeCoding, BitStreamFormatsTakeEachSoundBytesParameterBits) {
  TSET bankType(nullptr);
  bankType.DataFormat = 4;
  bankType.SoundSize = 2;
  bankType.SoundsPerBank = 2;
  bankType.ParamDefs.AddParam("Level", 0, 1, 0, 1);
  bankType.ParamDefs.AddParam("Wave", 0, 7, 0, 3);
  const BankTypeCoding coding(bankType);
  EXPECT_EQ(EncodeSoundData(HexBytes("01 05 00 06"), coding.Coding()), HexBytes("0B 0C"));  // two sounds
  bankType.GroupSize[0] = 3;
  EXPECT_EQ(GetGroupDataSize(1, bankType), 6);  // 12 bits: 1 + 3 + 1 + 3 + 1 + 3

  bankType.SoundSize = 3;  // a sound byte without a parameter definition
  EXPECT_THROW(EncodedSize(1, BankTypeCoding(bankType).Coding()), ERangeError);
}

}  // namespace
