#include "core/sysex/sysex_build.h"

#include <gtest/gtest.h>

#include "core/common/progress.h"
#include "core/sounds/sound_list.h"
#include "platform/classlib/base/exceptions.h"
#include "sysex_test_support.h"
#include "tests/core/common/recorded_progress.h"

namespace {

std::vector<Bytes> ExpectedMessages(std::initializer_list<const char*> texts) {
  std::vector<Bytes> messages;
  for (const char* text : texts) messages.push_back(HexBytes(text));
  return messages;
}

TEST(BuildBankDump, ModeZeroIsOneMessageWithPerSoundChecksums) {
  TSET t(nullptr);
  MakePlainType(t);
  t.DumpMode = 0;
  t.PerSoundChecksum = 1;
  t.ChecksumType = 4;
  t.ChecksumStartBank = 1;
  t.MidiChannel = 2;
  t.SoundTemplate = "F0431cldkF7";
  SoundList list = ListOf(t, {HexBytes("01 02 03 04"), HexBytes("09 09 09 09")});
  list->Next->Empty = 1;  // an empty slot goes out as zeros
  const MessageChain chain = BuildBankDump(t, list.get(), t.SoundTemplate, true, true, true, true);
  EXPECT_EQ(ChainMessages(chain.get()),
            ExpectedMessages({"F0 43 11 0A 01 02 03 04 0B 00 00 00 00 01 17 F7"}));
}

TEST(BuildBankDump, ModeOneWithEveryExtraMessage) {
  TSET t(nullptr);
  MakePlainType(t);
  t.SoundSize = 2;
  t.SoundsPerBank = 3;
  t.StartAddress = 0x10;
  t.AddressStep = 0x20;
  t.ChecksumHasAddress = 1;
  t.FirstNumber = 5;
  t.SoundTemplate = "F0421caldkF7";
  t.PreambleTemplate = "F0401cF7";
  t.BeforeSoundTemplate = "F041nF7";
  t.AfterSoundTemplate = "F042nF7";
  t.BankTrailerTemplate = "F043F7";
  SoundList list = ListOf(t, {HexBytes("01 02"), HexBytes("55 55"), HexBytes("7F 7F")});
  SoundAt(list, 1)->Empty = 1;
  const MessageChain chain = BuildBankDump(t, list.get(), t.SoundTemplate, true, true, true, true);
  EXPECT_EQ(ChainMessages(chain.get()),
            ExpectedMessages({"F0 40 10 F7", "F0 41 05 F7", "F0 42 10 10 02 01 02 6B F7", "F0 42 05 F7",
                              "F0 41 06 F7", "F0 42 10 30 02 00 00 4E F7", "F0 42 06 F7", "F0 41 07 F7",
                              "F0 42 10 50 02 7F 7F 30 F7", "F0 42 07 F7", "F0 43 F7"}));
  // Slot data goes out as it is, without a copy.
  EXPECT_FALSE(chain->Next->Next->Data.OwnsData());
}

TEST(BuildBankDump, ExtraMessagesFollowTheirFlagsAndNeedATemplate) {
  TSET t(nullptr);
  MakePlainType(t);
  t.SoundsPerBank = 1;
  t.SoundSize = 1;
  t.SoundTemplate = "F042dF7";
  t.PreambleTemplate = "F040F7";
  t.BankTrailerTemplate = "";
  t.BeforeSoundTemplate = "F041F7";
  SoundList list = ListOf(t, {HexBytes("33")});
  struct Case {
    bool preamble, before, trailer;
    std::vector<Bytes> expected;
  };
  const Case cases[] = {
      {false, false, true, ExpectedMessages({"F0 42 33 F7"})},
      {true, false, true, ExpectedMessages({"F0 40 F7", "F0 42 33 F7"})},
      {false, true, false, ExpectedMessages({"F0 41 F7", "F0 42 33 F7"})},
  };
  for (const Case& c : cases) {
    const MessageChain chain =
        BuildBankDump(t, list.get(), t.SoundTemplate, c.preamble, c.before, false, c.trailer);
    EXPECT_EQ(ChainMessages(chain.get()), c.expected);
  }
  t.DumpMode = 0;  // before-sound messages belong to modes 1 and 2 only
  const MessageChain chain = BuildBankDump(t, list.get(), t.SoundTemplate, false, true, true, false);
  EXPECT_EQ(ChainMessages(chain.get()), ExpectedMessages({"F0 42 33 F7"}));
}

TEST(BuildBankDump, ModeTwoCutsEverySoundIntoGroups) {
  TSET t(nullptr);
  MakePlainType(t);
  t.DumpMode = 2;
  t.SoundSize = 5;
  t.AddressStep = 0x40;
  t.GroupCount = {2, 2, 0, 0};
  t.GroupSize = {2, 1, 0, 0};
  t.GroupStep = {0x10, 0x08, 0, 0};
  t.SoundTemplate = "F044aldF7";
  SoundList list = ListOf(t, {HexBytes("01 02 03 04 05"), HexBytes("11 12 13 14 15")});
  const MessageChain chain = BuildBankDump(t, list.get(), t.SoundTemplate, false, false, false, false);
  EXPECT_EQ(ChainMessages(chain.get()),
            ExpectedMessages({"F0 44 00 02 01 02 F7", "F0 44 10 02 03 04 F7", "F0 44 20 01 05 F7",
                              "F0 44 28 01 00 F7", "F0 44 40 02 11 12 F7", "F0 44 50 02 13 14 F7",
                              "F0 44 60 01 15 F7", "F0 44 68 01 00 F7"}));
}

TEST(BuildBankDump, ModeThreeSlicesTheBankStreamAndStopsWhenItIsUsedUp) {
  TSET t(nullptr);
  MakePlainType(t);
  t.DumpMode = 3;
  t.SoundSize = 3;
  t.PerSoundChecksum = 1;
  t.ChecksumType = 4;
  t.GroupCount = {2, 3, 0, 0};
  t.GroupSize = {3, 2, 0, 0};
  t.GroupStep = {3, 2, 0, 0};
  t.SoundTemplate = "F045aldkF7";
  SoundList list = ListOf(t, {HexBytes("01 02 03"), HexBytes("04 05 06")});
  const MessageChain chain = BuildBankDump(t, list.get(), t.SoundTemplate, false, false, false, false);
  EXPECT_EQ(ChainMessages(chain.get()),
            ExpectedMessages(
                {"F0 45 00 03 01 02 03 06 F7", "F0 45 03 03 06 04 05 0F F7", "F0 45 06 02 06 0F 15 F7"}));

  // Without data every group message is made, each with its full length.
  const MessageChain request = BuildBankDump(t, nullptr, t.SoundTemplate, false, false, false, false);
  EXPECT_EQ(ChainMessages(request.get()),
            ExpectedMessages({"F0 45 00 03 00 F7", "F0 45 03 03 00 F7", "F0 45 06 02 00 F7",
                              "F0 45 08 02 00 F7", "F0 45 0A 02 00 F7"}));

  // Groups that add up to less than the stream leave the rest out.
  t.GroupCount = {1, 0, 0, 0};
  t.GroupSize = {4, 0, 0, 0};
  const MessageChain shorter = BuildBankDump(t, list.get(), t.SoundTemplate, false, false, false, false);
  EXPECT_EQ(ChainMessages(shorter.get()), ExpectedMessages({"F0 45 00 04 01 02 03 06 0C F7"}));
}

TEST(BuildBankDump, RequestsCarryTheLengthsOfTheRealDump) {
  TSET t(nullptr);
  MakePlainType(t);
  t.SoundsPerBank = 3;
  t.AddressStep = 2;
  t.DataFormat = 11;  // two payload bytes per sound byte
  t.ChecksumHasAddress = 1;
  struct Case {
    std::uint8_t mode;
    const char* templ;
    std::vector<Bytes> expected;
  };
  const Case cases[] = {
      // No data marker: the whole text is the header, one request per sound with its address.
      {1, "F046alkF7", ExpectedMessages({"F0 46 00 08 78 F7", "F0 46 02 08 76 F7", "F0 46 04 08 74 F7"})},
      {0, "F046alkF7", ExpectedMessages({"F0 46 00 18 68 F7"})},
  };
  for (const Case& c : cases) {
    t.DumpMode = c.mode;
    const MessageChain chain = BuildBankDump(t, nullptr, c.templ, false, false, false, false);
    EXPECT_EQ(ChainMessages(chain.get()), c.expected) << int(c.mode);
    for (const SysExMessage* m = chain.get(); m; m = m->Next.get()) EXPECT_TRUE(m->TrailerBytes.empty());
  }
}

TEST(BuildBankDump, ChecksumTypeSixCoversTheSoundBytesBeforeEncoding) {
  TSET t(nullptr);
  MakePlainType(t);
  t.SoundsPerBank = 1;
  t.SoundSize = 2;
  t.DataFormat = 11;
  t.SoundTemplate = "F047dkF7";
  SoundList list = ListOf(t, {HexBytes("12 34")});
  struct Case {
    std::uint8_t type;
    const char* message;
  };
  for (const Case c : {Case{6, "F0 47 01 02 03 04 39 F7"}, Case{3, "F0 47 01 02 03 04 75 F7"}}) {
    t.ChecksumType = c.type;
    const MessageChain chain = BuildBankDump(t, list.get(), t.SoundTemplate, false, false, false, false);
    EXPECT_EQ(ChainMessages(chain.get()), ExpectedMessages({c.message})) << int(c.type);
  }
}

// A group size from a damaged bank type must not make the builder fill gigabytes with zeros: a
// message's data block holds at most 65535 bytes. Requests carry only the size and still build.
TEST(BuildBankDump, GroupDataAboveOneBlockIsRefused) {
  struct Case {
    std::int32_t groupSize;
    bool withData;
    bool refused;
  };
  for (const Case c : {Case{65535, true, false}, Case{65536, true, true}, Case{0x7FFFFFFF, true, true},
                       Case{0x7FFFFFFF, false, false}}) {
    RecordedProgress progress;
    TSET t(nullptr);
    MakePlainType(t);
    t.DumpMode = 2;
    t.GroupCount = {1, 0, 0, 0};
    t.GroupSize = {c.groupSize, 0, 0, 0};
    SoundList list = NewSoundList(t);
    const SoundNode* data = c.withData ? list.get() : nullptr;
    if (c.refused) {
      EXPECT_THROW(BuildBankDump(t, data, "F042dF7", false, false, false, false), ERangeError) << c.groupSize;
      EXPECT_THROW(BuildSoundDump(t, data, "F042dF7", 0), ERangeError) << c.groupSize;
      EXPECT_FALSE(progress.Window().Visible());
      continue;
    }
    const MessageChain chain = BuildBankDump(t, data, "F042dF7", false, false, false, false);
    ASSERT_EQ(CountMessages(chain.get()), 2) << c.groupSize;
    EXPECT_EQ(chain->DataSize, c.groupSize);
    EXPECT_EQ(PayloadBytes(*chain).size(), c.withData ? std::size_t(c.groupSize) : 0u);
  }
}

TEST(BuildBankDump, NothingForAnUnknownDumpMode) {
  TSET t(nullptr);
  MakePlainType(t);
  t.DumpMode = 4;
  t.PreambleTemplate = "F040F7";
  SoundList list = NewSoundList(t);
  EXPECT_EQ(BuildBankDump(t, list.get(), "F042dF7", true, true, true, true), nullptr);
  EXPECT_EQ(BuildSoundDump(t, list.get(), "F042dF7", 0), nullptr);
}

// A template that is no hex text fails while the chain is built, never halfway through sending.
TEST(BuildBankDump, BadTemplatesFailBeforeAnythingIsSentAndHideTheProgress) {
  struct Case {
    const char* soundTemplate;
    const char* afterSound;
  };
  for (const Case c :
       {Case{"F042dXYF7", ""}, Case{"F042dF", ""}, Case{"F0G2dF7", ""}, Case{"F042dF7", "F0Z1F7"}}) {
    RecordedProgress progress;
    TSET t(nullptr);
    MakePlainType(t);
    t.SoundsPerBank = 12;
    t.AfterSoundTemplate = c.afterSound;
    SoundList list = NewSoundList(t);
    EXPECT_THROW(BuildBankDump(t, list.get(), c.soundTemplate, false, false, true, false), EConvertError)
        << c.soundTemplate << " " << c.afterSound;
    EXPECT_FALSE(progress.Window().Visible());
    EXPECT_GE(progress.Window().Hides, 1);
  }
}

TEST(BuildBankDump, ProgressGaugeFollowsTheSoundsInModesOneAndTwo) {
  struct Case {
    std::uint8_t mode;
    bool gauge;
    std::int32_t position;
  };
  for (const Case c : {Case{1, true, 10}, Case{2, true, 10}, Case{3, true, 0}, Case{0, false, 0}}) {
    RecordedProgress progress;
    TSET t(nullptr);
    MakePlainType(t);
    t.DumpMode = c.mode;
    t.SoundsPerBank = 10;
    t.GroupCount = {1, 0, 0, 0};
    t.GroupSize = {4, 0, 0, 0};
    SoundList list = NewSoundList(t);
    const MessageChain chain = BuildBankDump(t, list.get(), "F042dF7", false, false, false, false);
    const ProgressWindow& w = progress.Window();
    EXPECT_EQ(w.Text(), "System Exclusive generation ...");
    EXPECT_EQ(w.GaugeVisible(), c.gauge) << int(c.mode);
    EXPECT_EQ(w.Position(), c.position) << int(c.mode);
    EXPECT_FALSE(w.Visible());
  }
  RecordedProgress progress;
  TSET t(nullptr);
  MakePlainType(t);
  const MessageChain request = BuildBankDump(t, nullptr, "F042dF7", false, false, false, false);
  EXPECT_EQ(progress.Window().WindowPaints, 0);  // no progress without sound data
}

TEST(BuildSoundDump, SingleSoundUsesItsOwnStartAndNumber) {
  TSET t(nullptr);
  MakePlainType(t);
  t.SoundSize = 2;
  t.SingleStartAddress = 0x22;
  t.StartAddress = 0x50;
  t.ChecksumStartSingle = 3;
  t.ChecksumStartBank = 60;
  t.ChecksumType = 4;
  t.ChecksumHasNumber = 1;
  SoundList list = ListOf(t, {HexBytes("01 02")});
  struct Case {
    std::uint8_t mode;
    std::vector<Bytes> expected;
  };
  t.GroupCount = {1, 1, 0, 0};
  t.GroupSize = {1, 4, 0, 0};
  t.GroupStep = {1, 1, 0, 0};
  const Case cases[] = {
      {0, ExpectedMessages({"F0 48 09 22 01 02 0F F7"})},
      {1, ExpectedMessages({"F0 48 09 22 01 02 0F F7"})},
      {2, ExpectedMessages({"F0 48 09 22 01 0D F7", "F0 48 09 23 02 00 00 00 0E F7"})},
      {3, ExpectedMessages({"F0 48 09 22 01 0D F7", "F0 48 09 23 02 0E F7"})},
  };
  for (const Case& c : cases) {
    t.DumpMode = c.mode;
    t.PerSoundChecksum = 1;  // never part of a single-sound dump
    const MessageChain chain = BuildSoundDump(t, list.get(), "F048nadkF7", 9);
    EXPECT_EQ(ChainMessages(chain.get()), c.expected) << int(c.mode);
  }
  t.DumpMode = 1;
  const MessageChain empty = BuildSoundDump(t, nullptr, "F048nadkF7", 9);
  EXPECT_EQ(ChainMessages(empty.get()), ExpectedMessages({"F0 48 09 22 00 00 0C F7"}));
}

TEST(FreeMessageList, ClearsTheChain) {
  TSET t(nullptr);
  MakePlainType(t);
  t.SoundsPerBank = 100;
  MessageChain chain = BuildBankDump(t, nullptr, "F042dF7", false, false, false, false);
  EXPECT_EQ(CountMessages(chain.get()), 100);
  FreeMessageList(chain);
  EXPECT_EQ(chain, nullptr);
}

}  // namespace

namespace {

TEST(BuildBankDump, TheErrorNamesTheBankTypeAndTheBadCharacter) {
  TSET t(nullptr);
  MakePlainType(t);
  t.Name = "Broken synth";
  try {
    BuildBankDump(t, nullptr, "F04X22dF7", false, false, false, false);
    FAIL() << "no error";
  } catch (const EConvertError& e) {
    const std::string text = e.what();
    EXPECT_NE(text.find("'Broken synth'"), std::string::npos) << text;
    EXPECT_NE(text.find("'X' at position 2"), std::string::npos) << text;
  }
}

}  // namespace

namespace {

// DX7 single voice dump (DX7 MIDI data format): F0 43 0n 00 01 1B, 155 voice bytes, the two's
// complement of their sum in 7 bits, F7. 01 1B is the byte count 155 in two 7-bit digits.
TEST(BuildSoundDump, Dx7SingleVoice) {
  TSET t(nullptr);
  MakePlainType(t);
  t.SoundSize = 155;
  t.MidiChannel = 5;
  SoundList list = ListOf(t, {Bytes(155, 1)});
  const MessageChain chain = BuildSoundDump(t, list.get(), "F0430c00011BdkF7", 0);
  ASSERT_NE(chain, nullptr);
  Bytes expected = HexBytes("F0 43 04 00 01 1B");
  expected.insert(expected.end(), 155, 1);
  expected.push_back(0x65);  // 155 = 0x9B; 0x9B mod 128 = 0x1B; 128 - 0x1B = 0x65
  expected.push_back(0xF7);
  EXPECT_EQ(ChainMessages(chain.get()), std::vector<Bytes>{expected});
}

}  // namespace
