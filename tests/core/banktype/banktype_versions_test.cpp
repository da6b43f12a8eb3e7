// Every version text, two records each with every block: the optional fields come and go as the
// version says, and the second record and the blocks after it are read exactly.
#include <gtest/gtest.h>

#include "banktype_samples.h"
#include "core/banktype/banktype_file.h"
#include "core/banktype/banktype_version.h"

namespace {

// Describes what survives writing and reading under one version text. The flags drive the expected
// values, and the byte count drives the expected file size.
struct VersionCase {
  std::string version;
  bool keepsOutputDevice;
  bool keepsOtherDeviceFields;
  bool hasVirtualField3;
  bool hasImportTail;
  // Bytes a sample record stores less than a "Patchwright 1.3.0" one: 7 device bytes, 10 reserved,
  // 6 per virtual parameter (2 in a sample), 4 per import format (2 in a sample).
  int bytesLessPerRecord;
};

// "Patchwright 1.0" lacks everything optional: 7 + 10 = 17 device and reserved bytes, 2 x 6 = 12
// for virtual parameters and 2 x 4 = 8 for import formats, 37 in all. The trailing dot in
// "Patchwright 1.2." matters: that version is only 10 bytes short, so its device bytes are stored,
// yet only OutputDevice is kept on reading.
const VersionCase kVersions[] = {
    {"Patchwright 1.0", false, false, false, false, 17 + 12 + 8},
    {"Patchwright v1.1", false, false, true, true, 17},
    {"Patchwright 1.2", false, false, true, true, 17},
    {"Patchwright 1.2.", true, false, true, true, 10},
    {"Patchwright 1.3.0", true, true, true, true, 0},
    {"Patchwright 2.0", false, false, true, false, 17 + 8},
};

// What reading gives back for a sample written under the case's version.
void ApplyVersion(TSET& t, const VersionCase& c) {
  if (!c.keepsOutputDevice) t.OutputDevice = -1;
  // These are the values reading supplies when the fields aren't kept; note that NumberWidth falls
  // back to 1, not 0.
  if (!c.keepsOtherDeviceFields) {
    t.NameCase = 0;
    t.NumberReversed = 0;
    t.NumberWidth = 1;
    t.InputDevice = 0;
  }
  if (!c.hasVirtualField3)
    for (TVIRTUAL& v : t.VirtualParams.Items) {
      // A version without the third piece gives it back as unused: offset -1 and no bits.
      v.Offset[2] = -1;
      v.Bits[2] = 0;
      v.Shift[2] = 0;
    }
  for (auto& f : t.ImportFormats.Items) {
    if (!c.hasImportTail) {
      f->Raw = 0;
      f->CollapseF0 = 0;
      f->Reserved = 0;
    }
    // Has to follow the clearing above: the name sets Raw even in versions that store no Raw byte,
    // and in the other order the 1 would be wiped out again.
    if (f->Name == "Raw SysEx File") f->Raw = 1;
  }
}

// "Beta" goes first into the file and "Alpha" second, so the sorted list holds them the other way
// round.
Bytes WriteSamples(const std::string& version) {
  auto beta = MakeSampleBankType("Beta", 1);
  auto alpha = MakeSampleBankType("Alpha", 2);
  TMemoryStream stream;
  WriteBankTypeStream(stream, {beta.get(), alpha.get()}, version);
  return stream.Bytes();
}

TEST(BankTypeFileVersions, OptionalFieldsFollowTheVersionText) {
  const size_t currentSize = WriteSamples("Patchwright 1.3.0").size();
  for (const VersionCase& c : kVersions) {
    SCOPED_TRACE(c.version);
    const Bytes bytes = WriteSamples(c.version);
    // The version text is itself in the file, so its length counts too. "Patchwright 1.0" is 2
    // characters shorter than the current text, which with 2 x 37 bytes for the records makes the
    // file 76 bytes smaller. The casts to int keep such negative differences from wrapping.
    const int versionLonger =
        static_cast<int>(c.version.size()) - static_cast<int>(kCurrentBankTypeVersion.size());
    EXPECT_EQ(static_cast<int>(bytes.size()),
              static_cast<int>(currentSize) + versionLonger - 2 * c.bytesLessPerRecord);

    TMemoryStream stream(bytes);
    TSLIST list;
    const BankTypeLoadReport report = ReadBankTypeStream(stream, "PWUSER.INI", list);
    EXPECT_TRUE(report.Messages.empty()) << (report.Messages.empty() ? "" : report.Messages[0]);
    EXPECT_EQ(report.Added, 2);
    // Ending exactly at the last byte shows that nothing was skipped or left over, even after the
    // final record.
    EXPECT_EQ(stream.Position(), static_cast<std::int64_t>(bytes.size()));
    ASSERT_EQ(list.Count(), 2);

    auto alpha = MakeSampleBankType("Alpha", 2);
    auto beta = MakeSampleBankType("Beta", 1);
    ApplyVersion(*alpha, c);
    ApplyVersion(*beta, c);
    ExpectSameBankType(*list.Objects(0), *alpha);  // the second record, sorted first
    ExpectSameBankType(*list.Objects(1), *beta);
  }
}

// 5 and 3 differ from the fallbacks 0 and 1, so the checks can't pass by chance. "unknown" shows
// that a text matching no known version falls back in the same way.
TEST(BankTypeFileVersions, OlderFilesGetTheFirstInputDevice) {
  for (const char* version : {"Patchwright 1.0", "Patchwright 1.2", "Patchwright 1.2.", "unknown"}) {
    auto t = MakeSampleBankType("Synth", 0);
    t->InputDevice = 5;
    t->NumberWidth = 3;
    TMemoryStream stream;
    WriteBankTypeStream(stream, {t.get()}, version);
    stream.SetPosition(0);
    TSLIST list;
    ReadBankTypeStream(stream, "PWUSER.INI", list);
    ASSERT_EQ(list.Count(), 1) << version;
    EXPECT_EQ(list.Objects(0)->InputDevice, 0) << version;
    EXPECT_EQ(list.Objects(0)->NumberWidth, 1) << version;
  }
}

}  // namespace

namespace {

// Names are matched with their exact case. Raw is not set on any format here, so a 1 after reading
// comes from the name, and the versions used include one that stores no Raw byte.
TEST(BankTypeFileVersions, OnlyTheExactRawNamesMarkAFormatRaw) {
  struct Case {
    std::string name;
    std::uint8_t raw;
  };
  const Case cases[] = {
      {"Raw SysEx File", 1}, {"Raw Midi File", 1}, {"raw sysex file", 0}, {"RAW MIDI FILE", 0}};
  for (const char* version : {"Patchwright 1.0", "Patchwright 1.3.0", "other"}) {
    auto t = MakeSampleBankType("Synth", 0);
    // Drops the sample's own formats so that format k in the list read back belongs to cases[k].
    t->ImportFormats.Clear();
    for (const Case& c : cases) {
      auto f = std::make_unique<ImportFormat>();
      f->Name = c.name;
      t->ImportFormats.Add(std::move(f));
    }
    TMemoryStream stream;
    WriteBankTypeStream(stream, {t.get()}, version);
    stream.SetPosition(0);
    TSLIST list;
    ReadBankTypeStream(stream, "PWUSER.INI", list);
    ASSERT_EQ(list.Count(), 1) << version;
    for (size_t k = 0; k < std::size(cases); ++k)
      EXPECT_EQ(list.Objects(0)->ImportFormats.Objects(static_cast<int>(k))->Raw, cases[k].raw)
          << version << " " << cases[k].name;
  }
}

}  // namespace
