#include "core/sounds/sound_names.h"

#include <gtest/gtest.h>

#include "core/banktype/TSET.h"
#include "core/sounds/SoundNode.h"

namespace {

struct Slot {
  explicit Slot(std::size_t size) {
    bankType.CharCodes = {' ', 'A', 'a', '0', '1', '-'};
    node.BankType = &bankType;
    node.Data.assign(size, 0xEE);
    node.Empty = 0;
  }
  TSET bankType{nullptr};
  SoundNode node;
};

TEST(SoundNames, PairEncodingWritesEverySecondByte) {
  Slot s(20);
  s.bankType.NameEncoding = 1;
  s.bankType.NameOffset = 10;
  s.bankType.NameLength = 6;
  SetSoundName(s.node, "ABCDEF");
  for (int p : {10, 12, 14, 16}) EXPECT_EQ(s.node.Data[p], 0xEE) << p;
  EXPECT_EQ(s.node.Data[11], 'A');
  EXPECT_EQ(s.node.Data[13], 'B');
  EXPECT_EQ(s.node.Data[15], 'C');
  EXPECT_EQ(GetSoundName(s.node), "ABC");
}

TEST(SoundNames, ShortNamesArePaddedLongOnesCut) {
  struct Case {
    std::string name;
    std::string field;
  };
  for (const Case& c : {Case{"AB", "AB    "}, Case{"ABCDEFGH", "ABCDEF"}, Case{"", "      "}}) {
    Slot s(8);
    s.bankType.NameOffset = 1;
    s.bankType.NameLength = 6;
    SetSoundName(s.node, c.name);
    EXPECT_EQ(std::string(s.node.Data.begin() + 1, s.node.Data.begin() + 7), c.field) << c.name;
    EXPECT_EQ(s.node.Data[0], 0xEE);
    EXPECT_EQ(s.node.Data[7], 0xEE);
    EXPECT_EQ(GetSoundName(s.node), c.field);
  }
}

TEST(SoundNames, DeviceCodesAreMappedBothWays) {
  Slot s(4);
  s.bankType.CharCodes = {0, 1, 27, 53, 54, 63};  // ' ' 'A' 'a' '0' '1' '-'
  s.bankType.NameLength = 4;
  SetSoundName(s.node, "Ab0-");
  EXPECT_EQ(s.node.Data, (std::vector<std::uint8_t>{1, 28, 53, 63}));
  EXPECT_EQ(GetSoundName(s.node), "Ab0-");
}

TEST(SoundNames, RawCharactersReadControlBytesAsBlanks) {
  Slot s(4);
  s.bankType.NameRawChars = 1;
  s.bankType.NameLength = 4;
  s.node.Data = {'X', 3, 0, 'y'};
  EXPECT_EQ(GetSoundName(s.node), "X  y");
}

TEST(SoundNames, EmptySlotReadsInitDataPaddedOrCut) {
  struct Case {
    std::uint8_t length;
    std::string expected;
  };
  for (const Case& c :
       {Case{4, "INIT"}, Case{12, "INIT.DATA   "}, Case{100, "INIT.DATA" + std::string(46, ' ')}}) {
    Slot s(120);
    s.node.Empty = 1;
    s.bankType.NameLength = c.length;
    EXPECT_EQ(GetSoundName(s.node), c.expected) << int(c.length);
  }
}

TEST(SoundNames, LibraryNodeAlwaysReadsInitData) {
  Slot s(8);
  s.bankType.IsLibrary = 1;
  s.bankType.NameLength = 8;
  s.node.Data = {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H'};
  EXPECT_EQ(GetSoundName(s.node), "INIT.DATA");
}

TEST(SoundNames, StoredNamesKeepSixteenCharactersAndTouchNoData) {
  Slot s(4);
  SetSoundName(s.node, "A very long sound name");
  EXPECT_EQ(GetSoundName(s.node), "A very long soun");
  EXPECT_EQ(s.node.Data, std::vector<std::uint8_t>(4, 0xEE));
  SoundNode unnamed;
  unnamed.BankType = &s.bankType;
  EXPECT_EQ(GetSoundName(unnamed), "");
}

TEST(SoundNames, FieldOutsideTheDataIsNeverTouched) {
  Slot s(4);
  s.bankType.NameOffset = 2;
  s.bankType.NameLength = 10;
  SetSoundName(s.node, "ABCDEFGHIJ");
  EXPECT_EQ(s.node.Data, (std::vector<std::uint8_t>{0xEE, 0xEE, 'A', 'B'}));
  EXPECT_EQ(GetSoundName(s.node), "AB        ");
  SoundNode noData;
  noData.BankType = &s.bankType;
  noData.Empty = 0;
  SetSoundName(noData, "X");
  EXPECT_TRUE(noData.Data.empty());
}

TEST(SoundNames, TextDeleteRemovesAndClips) {
  struct Case {
    std::int32_t index, count;
    std::string expected;
  };
  for (const Case& c : {Case{1, 2, "cdef"}, Case{5, 10, "abcd"}, Case{0, 2, "abcdef"}, Case{7, 1, "abcdef"},
                        Case{3, 0, "abcdef"}}) {
    std::string s = "abcdef";
    TextDelete(s, c.index, c.count);
    EXPECT_EQ(s, c.expected) << c.index << "," << c.count;
  }
}

}  // namespace
