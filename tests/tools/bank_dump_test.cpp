// The dump tool's text for bank, library and snapshot files written by hand.
#include <gtest/gtest.h>

#include <sstream>

#include "tests/core/bankfile/bank_fixtures.h"
#include "tests/core/bankfile/bank_test_support.h"
#include "tools/pwdump/file_kinds.h"

namespace {

using banktest::Hex;

class BankDump : public banktest::BankTypesFixture {
 protected:
  // Dumps bytes as the named kind and returns the text, checking along the way whether the record
  // was read whole. The kind must be a known one, since the lookup result is dereferenced
  // unchecked.
  std::string Dump(const char* kind, const std::vector<std::uint8_t>& bytes, bool expectWhole = true) {
    std::ostringstream out;
    EXPECT_EQ(DumpBytes(*FindFileKind(kind), bytes, out), expectWhole);
    return out.str();
  }
};

TEST_F(BankDump, LibraryShowsEverySlotWithItsOffsets) {
  // The offsets follow from the field widths: a slot's type takes 26 bytes, so slot 0 at 318 has
  // its data at 344, and 8 data bytes lead to slot 1 at 352. Its 4 data bytes at 378 are followed
  // by a stored name of 17 bytes, which puts the empty slot 2 at 399 and the end at 425.
  EXPECT_EQ(Dump("library", Hex(banktest::kLibrary)),
            "@000000  bank record\n"
            "@000000    file name = \"/l/lib.lib\"\n"
            "@000256    Modified = 0\n"
            "@000257    header panel shown = 0\n"
            "@000258    bank type = \"MyLib\"\n"
            "@000284    bank name = \"Libr\"\n"
            "@000305    Left = 0\n"
            "@000307    Top = 0\n"
            "@000309    minimised = 0\n"
            "@000310    SoundSize = 0\n"
            "@000314    SoundsPerBank = 3\n"
            "@000318    slot 0\n"
            "@000318      type = \"Synth8\"\n"
            "@000344      data = 42 41 53 53 AA BB CC DD\n"
            "@000352    slot 1\n"
            "@000352      type = \"Stored4\"\n"
            "@000378      data = 11 22 33 44\n"
            "@000382      stored name = \"Strings\"\n"
            "@000399    slot 2 = empty\n"
            "@000425  end = 425 bytes read\n");
}

TEST_F(BankDump, SnapshotShowsEachBankAndStopsAtAnUnknownType) {
  // The leading byte is the number of banks; it shifts the offsets of the first bank by one.
  std::vector<std::uint8_t> bytes{2};
  const std::vector<std::uint8_t> bank = Hex(banktest::kNameInData);
  bytes.insert(bytes.end(), bank.begin(), bank.end());
  // The same bank with its type name replaced in the header at 258 and in slot 0 at 318; 06 is the
  // length of the name.
  const std::vector<std::uint8_t> unknown =
      banktest::With(banktest::With(bank, 258, "06 'Synth9'"), 318, "06 'Synth9'");
  bytes.insert(bytes.end(), unknown.begin(), unknown.end());
  const std::string text = Dump("snapshot", bytes);
  EXPECT_NE(text.find("@000000  banks = 2\n@000001  bank 1\n"), std::string::npos) << text;
  EXPECT_NE(
      text.find("@000345      data = 4C 45 41 44 01 02 03 04\n@000353    slot 1 = empty\n@000379  bank 2\n"),
      std::string::npos)
      << text;
  // Bank 2 starts at 379, so the data of its slot 0 lies at 379 + 318 + 26 = 723, where the plain
  // bytes begin.
  EXPECT_NE(
      text.find(
          "bank type \"Synth9\" is not known; the rest is shown as bytes\n@000723    bytes = 4C 45 41 44"),
      std::string::npos)
      << text;
}

TEST_F(BankDump, RecordCutShortEndsWithTheOffset) {
  const std::vector<std::uint8_t> bank = Hex(banktest::kStoredNames);
  // The cut at 340 falls inside the type field that runs from 318 to 344; the error names the
  // start of that field, not the point where the bytes ran out.
  const std::string text = Dump("bank", std::vector<std::uint8_t>(bank.begin(), bank.begin() + 340), false);
  EXPECT_NE(text.find("error: Unexpected end of file at byte offset 318"), std::string::npos) << text;
}

}  // namespace
