// A bank type whose values would lead later operations out of their data is refused with a message
// naming it; the types around it stay.
#include <gtest/gtest.h>

#include <functional>

#include "banktype_samples.h"
#include "core/banktype/banktype_file.h"

namespace {

// The function changes a valid sample in place, and the text labels the case in failure output.
struct RefusalCase {
  std::string what;
  std::function<void(TSET&)> damage;
};

// Each entry breaks one rule and leaves the rest of the sample valid, so a refusal can only come
// from that rule. For example, removing a parameter leaves 5 for a 6-byte sound, and moving the
// second virtual piece to shift 6 makes its 3 bits end at bit 9 of an 8-bit byte.
const RefusalCase kRefusals[] = {
    {"sound size 0", [](TSET& t) { t.SoundSize = 0; }},
    {"sound size above 32767", [](TSET& t) { t.SoundSize = -32768; }},
    {"name past the sound",
     [](TSET& t) {
       // 3 + 4 = 7, one byte past the 6-byte sound.
       t.NameOffset = 3;
       t.NameLength = 4;
     }},
    {"name offset far past the sound", [](TSET& t) { t.NameOffset = 60000; }},
    {"data format 0", [](TSET& t) { t.DataFormat = 0; }},
    {"data format 15", [](TSET& t) { t.DataFormat = 15; }},
    {"dump mode 4", [](TSET& t) { t.DumpMode = 4; }},
    {"checksum type 0", [](TSET& t) { t.ChecksumType = 0; }},
    {"checksum type 12", [](TSET& t) { t.ChecksumType = 12; }},
    {"no sounds per bank", [](TSET& t) { t.SoundsPerBank = 0; }},
    {"negative sounds per bank", [](TSET& t) { t.SoundsPerBank = -5; }},
    {"fewer parameters than bytes", [](TSET& t) { t.ParamDefs.Items.pop_back(); }},
    {"parameter of 0 bits", [](TSET& t) { t.ParamDefs.Items[2].Bits = 0; }},
    {"parameter of 9 bits", [](TSET& t) { t.ParamDefs.Items[5].Bits = 9; }},
    {"virtual field wider than its byte", [](TSET& t) { t.VirtualParams.Items[0].Shift[1] = 6; }},
    {"13 panel rows", [](TSET& t) { t.PanelRows = 13; }},
    {"7 panel columns", [](TSET& t) { t.PanelColumns = 7; }},
    {"257 import formats",
     [](TSET& t) {
       while (t.ImportFormats.Count() < 257) t.ImportFormats.Add(std::make_unique<ImportFormat>());
     }},
};

// The broken type is written between two good ones. Reading must take in all of its bytes before
// refusing it, or the type after it would be read from the wrong place.
TEST(BankTypeValidation, RefusedTypesAreNamedAndTheOthersStay) {
  for (const RefusalCase& c : kRefusals) {
    SCOPED_TRACE(c.what);
    auto before = MakeSampleBankType("Before", 1);
    auto bad = MakeSampleBankType("Broken", 2);
    auto after = MakeSampleBankType("After", 3);
    c.damage(*bad);
    TMemoryStream stream;
    // The writer lets these values through; it is the reader that refuses them.
    WriteBankTypeStream(stream, {before.get(), bad.get(), after.get()});
    stream.SetPosition(0);

    TSLIST list;
    const BankTypeLoadReport report = ReadBankTypeStream(stream, "PWPACK.INI", list);
    // Damaged stays false, because a refused type is reported by message while the stream itself
    // is still readable.
    EXPECT_FALSE(report.Damaged);
    // Asserted, not just expected, because the next checks index Messages[0]. A failure here ends
    // the whole test, so the remaining cases don't run.
    ASSERT_EQ(report.Messages.size(), 1u);
    EXPECT_NE(report.Messages[0].find("PWPACK.INI"), std::string::npos) << report.Messages[0];
    EXPECT_NE(report.Messages[0].find("'Broken'"), std::string::npos) << report.Messages[0];
    EXPECT_EQ(report.Added, 2);
    ASSERT_EQ(list.Count(), 2);
    // Written last but first in the list, which is sorted by name.
    EXPECT_EQ(list.Strings(0), "After");
    EXPECT_EQ(list.Strings(1), "Before");
    EXPECT_EQ(list.Objects(0)->ImportFormats.Count(), 2);  // read in step after the refused type
  }
}

// The counterpart of the refusals: DataFormat 14, DumpMode 3, ChecksumType 11, 12 rows and 6
// columns each lie one below a refused value, so a check that is too strict by one fails here.
TEST(BankTypeValidation, AcceptsTheLimits) {
  auto t = MakeSampleBankType("Edge", 0);
  t->NameOffset = 2;
  t->NameLength = 4;  // ends exactly at the sound's end
  t->DataFormat = 14;
  t->DumpMode = 3;
  t->ChecksumType = 11;
  t->PanelRows = 12;
  t->PanelColumns = 6;
  // Offset -1 marks the piece as unused. In a used piece, 9 bits would run past the byte and have
  // the type refused.
  t->VirtualParams.Items[1].Offset[1] = -1;
  t->VirtualParams.Items[1].Bits[1] = 9;  // unused fields are never read
  TMemoryStream stream;
  WriteBankTypeStream(stream, {t.get()});
  stream.SetPosition(0);
  TSLIST list;
  const BankTypeLoadReport report = ReadBankTypeStream(stream, "PWUSER.INI", list);
  EXPECT_TRUE(report.Messages.empty()) << (report.Messages.empty() ? "" : report.Messages[0]);
  EXPECT_EQ(list.Count(), 1);
}

}  // namespace
