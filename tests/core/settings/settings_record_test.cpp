// PWINIT.INI bytes: a written file against offsets worked out by hand from the field table, the
// version texts that carry the window fields, and files cut at every length.
#include "core/settings/settings_record.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

// The offsets in the tests below rest on the lengths used here: a version of 17 characters, two
// events and a bank type of 6 letters. Changing one moves every later field. Values should also
// differ from a default record's, since the cut-file test could not otherwise tell a field that
// was read from one that was skipped.
SettingsRecord FullRecord(const std::string& version = std::string(kProgramVersionText)) {
  SettingsRecord r;
  r.VersionText = version;
  r.OutDevice = 3;
  r.InDevice = 2;
  // Negative and above 255, so that the sign and the order of the two bytes both show in the file.
  r.MenuLeft = -2;
  r.MenuTop = 300;
  r.Language = 'F';
  r.SnapshotFile = "/tmp/a.snp";
  r.UseSequence = 1;
  r.Sequence.Events = {{0x01020304, 0x90, 60, 100}, {500, 0x80, 60, 0}};
  r.KeyboardLeft = 100;
  r.KeyboardTop = -1;
  r.LastBankType = "DW8000";
  r.ShowTips = 0;
  r.HideBankHelp = 1;
  r.HideEditionHelp = 1;
  return r;
}

// Places Bytes at Offset in Out, growing it with zeros as needed.
void Put(std::string& out, std::size_t offset, const std::vector<int>& bytes) {
  if (out.size() < offset + bytes.size()) out.resize(offset + bytes.size(), '\0');
  for (std::size_t i = 0; i < bytes.size(); ++i) out[offset + i] = static_cast<char>(bytes[i]);
}

// Writes the characters alone; the caller places the count byte just before them.
void PutText(std::string& out, std::size_t offset, const std::string& text) {
  std::vector<int> bytes;
  for (char c : text) bytes.push_back(static_cast<unsigned char>(c));
  Put(out, offset, bytes);
}

TEST(SettingsRecord, WrittenFileMatchesTheFieldTable) {
  std::string expected;
  Put(expected, 0, {17});
  PutText(expected, 1, "Patchwright 1.3.0");
  Put(expected, 18, {3, 2});                    // devices + 1
  Put(expected, 20, std::vector<int>(11, 0));   // reserved
  Put(expected, 31, {0xFE, 0xFF, 0x2C, 0x01});  // Left -2, Top 300
  Put(expected, 35, {'F'});
  Put(expected, 36, {10});
  PutText(expected, 37, "/tmp/a.snp");
  // The snapshot field has a fixed size of 256 bytes, a count and 255 positions. The text ends at
  // 37 + 10 = 47, and 245 zeros fill the rest up to 292, so its length doesn't move later fields.
  Put(expected, 47, std::vector<int>(245, 0));  // unused positions up to offset 291
  Put(expected, 292, {1});
  // A count byte, then 8 bytes for each event: the time in four bytes with the lowest first, three
  // message bytes and a zero. 500 is 0x01F4, stored as F4 01 00 00. The block is 1 + 2 * 8 = 17
  // bytes long and ends at 310.
  Put(expected, 293, {2, 0x04, 0x03, 0x02, 0x01, 0x90, 60, 100, 0, 0xF4, 0x01, 0, 0, 0x80, 60, 0, 0});
  Put(expected, 310, {100, 0, 0xFF, 0xFF});
  // Unlike the snapshot name, this text takes only the room it needs: 314 + 1 + 6 = 321 is where
  // the last three bytes start.
  Put(expected, 314, {6});
  PutText(expected, 315, "DW8000");
  Put(expected, 321, {0, 1, 1});
  ASSERT_EQ(expected.size(), 324u);
  EXPECT_EQ(FormatSettingsFile(FullRecord()), expected);
}

TEST(SettingsRecord, EmptyRecordIsStillEveryField) {
  SettingsRecord r;
  r.VersionText = std::string(kProgramVersionText);
  const std::string bytes = FormatSettingsFile(r);
  // 18 + 2 + 11 + 4 + 1 + 256 + 1 + 1 (no events) + 4 + 1 (no bank type) + 3
  EXPECT_EQ(bytes.size(), 302u);
  EXPECT_EQ(bytes[293], '\0') << "a sequence without events is its count byte alone";
}

TEST(SettingsRecord, TextsTooLongForTheirFieldAreStoredEmpty) {
  SettingsRecord r = FullRecord();
  // One more than a count byte can express. The text is expected to be dropped whole, not cut to
  // 255 characters.
  r.SnapshotFile = std::string(256, 'a');
  r.LastBankType = std::string(300, 'b');
  SettingsRecord read;
  ParseSettingsFile(FormatSettingsFile(r), read);
  EXPECT_EQ(read.SnapshotFile, "");
  EXPECT_EQ(read.LastBankType, "");
  EXPECT_EQ(read.HideEditionHelp, 1) << "the fields after them stay in place";
}

TEST(SettingsRecord, OnlyTheTwoNewestVersionsCarryTheWindowFields) {
  struct Case {
    std::string version;
    bool windowFields;
  };
  // The whole text decides, including case and the final dot: "1.2." carries the window fields and
  // "1.2" doesn't. The lengths differ too, so each case moves all the fields behind the version;
  // with the empty text the devices start at offset 1.
  const Case cases[] = {
      {"Patchwright 1.3.0", true}, {"Patchwright 1.2.", true},   {"Patchwright 1.2", false},
      {"Patchwright 1.3", false},  {"patchwright 1.3.0", false}, {"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    const SettingsRecord written = FullRecord(c.version);
    SettingsRecord read;
    ParseSettingsFile(FormatSettingsFile(written), read);
    EXPECT_EQ(read.VersionText, c.version);
    EXPECT_EQ(read.OutDevice, 3);
    EXPECT_EQ(read.InDevice, 2);
    EXPECT_EQ(read.MenuLeft, -2);
    EXPECT_EQ(read.MenuTop, 300);
    EXPECT_EQ(read.Language, 'F');
    EXPECT_EQ(read.SnapshotFile, "/tmp/a.snp");
    EXPECT_EQ(read.UseSequence, 1);
    EXPECT_EQ(read.Sequence, written.Sequence);
    const SettingsRecord defaults;
    // For the other versions the window fields must come back as defaults, although the record
    // handed to FormatSettingsFile had them all set.
    const SettingsRecord& tail = c.windowFields ? written : defaults;
    EXPECT_EQ(read.KeyboardLeft, tail.KeyboardLeft);
    EXPECT_EQ(read.KeyboardTop, tail.KeyboardTop);
    EXPECT_EQ(read.LastBankType, tail.LastBankType);
    EXPECT_EQ(read.ShowTips, tail.ShowTips);
    EXPECT_EQ(read.HideBankHelp, tail.HideBankHelp);
    EXPECT_EQ(read.HideEditionHelp, tail.HideEditionHelp);
  }
}

// A file cut anywhere: every field that ends at or before the cut is read, every later one keeps
// the value the record had before (here: the defaults).
TEST(SettingsRecord, CutFileLeavesEveryFieldNotWhollyPresent) {
  const SettingsRecord full = FullRecord();
  const std::string bytes = FormatSettingsFile(full);
  using Same = std::function<bool(const SettingsRecord&, const SettingsRecord&)>;
  // The end offsets hold for FullRecord only. A field counts as present from the cut that equals
  // its end.
  struct Field {
    const char* name;
    std::size_t end;  // offset after its last byte
    Same same;
  };
  const Field fields[] = {
      {"version", 18, [](auto& a, auto& b) { return a.VersionText == b.VersionText; }},
      {"out device", 19, [](auto& a, auto& b) { return a.OutDevice == b.OutDevice; }},
      {"in device", 20, [](auto& a, auto& b) { return a.InDevice == b.InDevice; }},
      {"menu left", 33, [](auto& a, auto& b) { return a.MenuLeft == b.MenuLeft; }},
      {"menu top", 35, [](auto& a, auto& b) { return a.MenuTop == b.MenuTop; }},
      {"language", 36, [](auto& a, auto& b) { return a.Language == b.Language; }},
      {"snapshot", 292, [](auto& a, auto& b) { return a.SnapshotFile == b.SnapshotFile; }},
      {"use sequence", 293, [](auto& a, auto& b) { return a.UseSequence == b.UseSequence; }},
      {"keyboard left", 312, [](auto& a, auto& b) { return a.KeyboardLeft == b.KeyboardLeft; }},
      {"keyboard top", 314, [](auto& a, auto& b) { return a.KeyboardTop == b.KeyboardTop; }},
      {"last bank type", 321, [](auto& a, auto& b) { return a.LastBankType == b.LastBankType; }},
      {"show tips", 322, [](auto& a, auto& b) { return a.ShowTips == b.ShowTips; }},
      {"hide bank help", 323, [](auto& a, auto& b) { return a.HideBankHelp == b.HideBankHelp; }},
      {"hide edition help", 324, [](auto& a, auto& b) { return a.HideEditionHelp == b.HideEditionHelp; }},
  };
  const SettingsRecord defaults;
  // Runs from the empty file to one byte short of the whole. At cut 34 the left position, ending
  // at 33, is read, while the top one has only one of its two bytes and keeps its default. At cut
  // 100 the snapshot text is complete, but its field ends at 292, so the name stays at its
  // default.
  for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
    SCOPED_TRACE("cut at " + std::to_string(cut));
    SettingsRecord read;
    ParseSettingsFile(std::string_view(bytes).substr(0, cut), read);
    for (const Field& f : fields) EXPECT_TRUE(f.same(read, f.end <= cut ? full : defaults)) << f.name;
    // The sequence keeps the events read whole: event k ends at 294 + 8k + 8.
    std::size_t events = 0;
    while (events < 2 && 294 + 8 * (events + 1) <= cut) ++events;
    // A cut at 305 keeps the first event, which ends at 302, and drops the second, which ends at
    // 310.
    EXPECT_EQ(read.Sequence.Events.size(), cut < 294 ? 0 : events);
  }
}

TEST(SettingsRecord, SequenceBlockHoldsAtMost255Events) {
  StoredSequence sequence;
  // One event more than the count byte can hold, each with its position as time, so the last time
  // read back shows which one was left out.
  for (std::uint32_t t = 0; t < 256; ++t) sequence.Events.push_back({t, 0x90, 60, 1});
  std::string block;
  AppendSequenceBlock(block, sequence);
  ASSERT_EQ(block.size(), 1u + 8 * 255);
  EXPECT_EQ(static_cast<unsigned char>(block[0]), 255);
  StoredSequence read;
  // The reader returns the number of bytes it used, here 1 + 8 * 255 = 2041, which tells a caller
  // where the next field starts.
  EXPECT_EQ(ReadSequenceBlock(block, read), block.size());
  EXPECT_EQ(read.Events.size(), 255u);
  // Time 254 belongs to the 255th event, so the first 255 are kept and the surplus one at the end
  // is dropped.
  EXPECT_EQ(read.Events.back().Time, 254u);
}

}  // namespace
