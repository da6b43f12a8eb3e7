#include "core/sysex/sysex_template.h"

#include <gtest/gtest.h>

#include "core/sysex/SysExMessage.h"
#include "sysex_test_support.h"

namespace {

TEST(SysExTemplate, ChannelDigits) {
  struct Case {
    std::uint8_t channel;
    const char* text;
  };
  for (const Case c :
       {Case{1, "0"}, Case{16, "F"}, Case{10, "9"}, Case{0, "0"}, Case{17, "11"}, Case{255, "FF"}})
    EXPECT_EQ(InsertChannel("F0430c", c.channel), std::string("F0430") + c.text) << int(c.channel);
}

TEST(SysExTemplate, Base128Digits) {
  struct Case {
    std::uint32_t value;
    int width;
    bool reversed;
    const char* text;
  };
  for (const Case c : {Case{200, 2, false, "0148"}, Case{200, 2, true, "4801"}, Case{5, 2, false, "0005"},
                       Case{5, 2, true, "0500"}, Case{130, 1, false, "02"}, Case{49408, 3, false, "030200"},
                       Case{0, 0, false, ""}, Case{0xFFFFFFFF, 6, false, "000F7F7F7F7F"}})
    EXPECT_EQ(Base128Text(c.value, c.width, c.reversed), c.text) << c.value << "/" << c.width;
}

TEST(SysExTemplate, ExpandRecordsAddressThenNumberThenLength) {
  TSET t(nullptr);
  MakePlainType(t);
  t.AddressWidth = 2;
  t.ChecksumHasAddress = 1;
  t.ChecksumHasNumber = 1;
  t.MidiChannel = 3;
  SysExMessage record;
  const std::string text = ExpandTemplate("F041cln a nadkF7", 200, t, 3, &record, true, 5);
  EXPECT_EQ(text, "F0412000305 0148 050148dkF7");
  EXPECT_EQ(record.RecordedBytes, HexBytes("01 48 01 48 05 05 00 03"));
}

TEST(SysExTemplate, ChannelStaysALetterWithoutWithChannel) {
  TSET t(nullptr);
  MakePlainType(t);
  EXPECT_EQ(ExpandTemplate("F0430cadF7", 7, t, 0, nullptr, false, 0), "F0430c07dF7");
}

// Every address byte the checksum covers is recorded, however many there are.
TEST(SysExTemplate, RecordingIsNotCapped) {
  TSET t(nullptr);
  MakePlainType(t);
  t.AddressWidth = 4;
  t.ChecksumHasAddress = 1;
  SysExMessage record;
  const std::string text = ExpandTemplate("F0aaaaaaadkF7", 1, t, 0, &record, true, 0);
  EXPECT_EQ(record.RecordedBytes.size(), 28u);
  EXPECT_EQ(text.size(), 2 + 7 * 8 + 4u);
}

// The limit of 255 characters is for templates as typed; an expansion keeps every character.
TEST(SysExTemplate, LongExpansionKeepsItsEnd) {
  TSET t(nullptr);
  MakePlainType(t);
  t.AddressWidth = 40;
  const std::string text = ExpandTemplate("F041aaaadF7", 0, t, 0, nullptr, true, 0);
  ASSERT_EQ(text.size(), 4 + 4 * 80 + 3u);
  EXPECT_EQ(TemplateTail(text), "F7");
}

TEST(SysExTemplate, HeadAndTail) {
  struct Case {
    const char* text;
    const char* head;
    const char* tail;
  };
  for (const Case c :
       {Case{"F04110dk F7", "4110", "k F7"}, Case{"F04110F7", "4110F7", ""}, Case{"F0d", "", ""},
        Case{"F", "", ""}, Case{"", "", ""}, Case{"F041d12d34", "41", "12d34"}}) {
    EXPECT_EQ(TemplateHead(c.text), c.head) << c.text;
    EXPECT_EQ(TemplateTail(c.text), c.tail) << c.text;
  }
}

TEST(SysExTemplate, InsertNumberRecordsOnlyWhenAsked) {
  SysExMessage record;
  EXPECT_EQ(InsertNumber("F0nn", 130, 2, true, &record, false), "F002010201");
  EXPECT_TRUE(record.RecordedBytes.empty());
  InsertNumber("F0nn", 130, 2, true, &record, true);
  EXPECT_EQ(record.RecordedBytes, HexBytes("02 01 02 01"));
}

}  // namespace
