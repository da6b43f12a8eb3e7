/*
 * Writes sample bank types to a file or memory stream, reads them back and compares the result
 * field by field with a freshly built sample. Expected values differ from the written ones only
 * where reading changes them, as with cut texts or the raw flag set by a format's name. Other
 * tests cover a missing file, several files merged into one sorted list, a damaged length byte and
 * values the writer must refuse.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "banktype_samples.h"
#include "core/banktype/banktype_file.h"

namespace {

// Only builds a path and creates nothing. The process id keeps test runs going on at the same time
// from sharing a file.
std::string TempPath(const std::string& name) {
  return (std::filesystem::temp_directory_path() / ("pw_banktype_" + std::to_string(::getpid()) + "_" + name))
      .string();
}

TEST(BankTypeRoundTrip, FileKeepsEveryField) {
  TSLIST written;
  AddBankType(MakeSampleBankType("Synth", 3), written);
  AddBankType(MakeSampleBankType("Drums", 4), written);
  const std::string path = TempPath("PWUSER.INI");
  SaveBankTypes(path, written);

  TSLIST read;
  const BankTypeLoadReport report = LoadBankTypes(path, read);
  // Removed before the checks, so a failing assertion leaves no file behind.
  std::filesystem::remove(path);
  EXPECT_TRUE(report.FileFound);
  EXPECT_FALSE(report.Damaged);
  EXPECT_TRUE(report.Messages.empty());
  ASSERT_EQ(read.Count(), 2);
  for (int i = 0; i < 2; ++i) {
    // The list is sorted by name, so "Drums" (seed 4) sits at index 0 and "Synth" (seed 3) at 1,
    // the reverse of the order they were added.
    auto expected = MakeSampleBankType(written.Objects(i)->Name, i == 0 ? 4 : 3);
    // The sample writes Raw as 1 + seed, so 5 for "Drums", but this format name makes it read back
    // as 1.
    expected->ImportFormats.Objects(1)->Raw = 1;  // "Raw SysEx File"
    ExpectSameBankType(*read.Objects(i), *expected);
  }
}

TEST(BankTypeRoundTrip, MissingFileAddsNothingAndSaysNothing) {
  TSLIST list;
  const BankTypeLoadReport report = LoadBankTypes(TempPath("absent.ini"), list);
  EXPECT_FALSE(report.FileFound);
  EXPECT_FALSE(report.Damaged);
  EXPECT_TRUE(report.Messages.empty());
  EXPECT_EQ(list.Count(), 0);
}

TEST(BankTypeRoundTrip, FilesReadIntoOneSortedList) {
  TSLIST user, pack;
  // "Synth B" is read first, so the expected order can only come from sorting across both files,
  // not from appending.
  AddBankType(MakeSampleBankType("Synth B", 0), user);
  AddBankType(MakeSampleBankType("Synth A", 1), pack);
  const std::string userPath = TempPath("PWUSER.INI");
  const std::string packPath = TempPath("PWPACK.INI");
  SaveBankTypes(userPath, user);
  SaveBankTypes(packPath, pack);
  TSLIST all;
  LoadBankTypes(userPath, all);
  LoadBankTypes(packPath, all);
  std::filesystem::remove(userPath);
  std::filesystem::remove(packPath);
  ASSERT_EQ(all.Count(), 2);
  EXPECT_EQ(all.Strings(0), "Synth A");
  EXPECT_EQ(all.Strings(1), "Synth B");
}

TEST(BankTypeRoundTrip, LongFixedWidthTextsAreCutAndTheRestStaysInStep) {
  auto t = MakeSampleBankType("Synth", 0);
  // Both extensions are stored in three characters: "SYSEX" comes back as "SYS" and "MIDIFILE" as
  // "MID". The full comparison at the end shows that the fields after them are still read from the
  // right place.
  t->FileExtension = "SYSEX";
  t->ImportFormats.Objects(0)->Extension = "MIDIFILE";
  TMemoryStream stream;
  WriteBankTypeStream(stream, {t.get()});
  stream.SetPosition(0);
  TSLIST list;
  const BankTypeLoadReport report = ReadBankTypeStream(stream, "PWUSER.INI", list);
  EXPECT_TRUE(report.Messages.empty());
  ASSERT_EQ(list.Count(), 1);
  auto expected = MakeSampleBankType("Synth", 0);
  expected->FileExtension = "SYS";
  expected->ImportFormats.Objects(0)->Extension = "MID";
  expected->ImportFormats.Objects(1)->Raw = 1;
  ExpectSameBankType(*list.Objects(0), *expected);
}

TEST(BankTypeRoundTrip, LongFontNameLengthKeeps31Characters) {
  auto t = MakeSampleBankType("Synth", 0);
  t->PanelFontName = std::string(31, 'F');
  TMemoryStream stream;
  WriteBankTypeStream(stream, {t.get()});
  Bytes bytes = stream.Bytes();
  // The font field follows version (18), count (2), Name (6), ReservedText1 (11), SoundsPerBank (2),
  // SoundSize (4), NameOffset (2), NameLength, NameEncoding and PanelFontColor (4).
  const size_t field = 18 + 2 + 6 + 11 + 2 + 4 + 2 + 1 + 1 + 4;
  // Stops the test if the record layout has moved, before the wrong byte is overwritten.
  ASSERT_EQ(bytes[field], 31);
  // 200 is more than the 31 characters the field holds. The reader has to cap the length and still
  // step over the field by its fixed width, which the PanelFontStyle check confirms.
  bytes[field] = 200;
  TMemoryStream damaged(bytes);
  TSLIST list;
  ReadBankTypeStream(damaged, "PWUSER.INI", list);
  ASSERT_EQ(list.Count(), 1);
  EXPECT_EQ(list.Objects(0)->PanelFontName, std::string(31, 'F'));
  EXPECT_EQ(list.Objects(0)->PanelFontStyle, t->PanelFontStyle);
}

TEST(BankTypeWriter, RefusesValuesTheFileCannotHold) {
  // Each value is one past its limit: a one-byte length counts to 255, and the font name field
  // holds 31 characters.
  auto longName = MakeSampleBankType(std::string(256, 'n'), 0);
  auto longFont = MakeSampleBankType("Synth", 0);
  longFont->PanelFontName = std::string(32, 'f');
  for (const TSET* t : {longName.get(), longFont.get()}) {
    TMemoryStream stream;
    EXPECT_THROW(WriteBankTypeStream(stream, {t}), ERangeError);
  }
}

}  // namespace
