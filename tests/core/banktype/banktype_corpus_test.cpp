// The seed files of the bank-type fuzz target, laid out by a separate script, read as intended.
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/banktype/TSLIST.h"
#include "core/banktype/banktype_file.h"

namespace {

std::string CorpusFile(const std::string& name) {
  const char* source = std::getenv("PW_SOURCE_DIR");
  return std::string(source ? source : ".") + "/fuzz/banktype_file/corpus/" + name;
}

TEST(BankTypeCorpus, SeedFilesReadAsIntended) {
  struct Case {
    std::string file;
    int types;
    bool damaged;
  };
  const Case cases[] = {
      {"valid_130.ini", 2, false}, {"valid_10.ini", 1, false},     {"valid_12dot.ini", 1, false},
      {"truncated.ini", 1, true},  {"count_too_big.ini", 2, true}, {"bad_layout.ini", 0, true},
      {"empty.ini", 0, true},
  };
  for (const Case& c : cases) {
    TSLIST list;
    const BankTypeLoadReport report = LoadBankTypes(CorpusFile(c.file), list);
    EXPECT_TRUE(report.FileFound) << c.file;
    EXPECT_EQ(list.Count(), c.types) << c.file;
    EXPECT_EQ(report.Damaged, c.damaged) << c.file;
    EXPECT_EQ(report.Messages.size(), c.damaged ? 1u : 0u) << c.file;
    for (int i = 0; i < list.Count(); ++i) {
      const TSET& t = *list.Objects(i);
      EXPECT_EQ(t.ParamDefs.Count(), 4) << c.file;
      ASSERT_EQ(t.EditionWindows.Count(), 1) << c.file;
      EXPECT_EQ(t.EditionWindows.Strings(0), "Edit") << c.file;
      ASSERT_EQ(t.EditionWindows.Items[0].Layout.children.size(), 1u) << c.file;
      ASSERT_EQ(t.ImportFormats.Count(), 1) << c.file;
      EXPECT_EQ(t.ImportFormats.Objects(0)->Raw, 1) << c.file;
      EXPECT_EQ(t.VirtualParams.Items.at(0).Offset[2], -1) << c.file;
      EXPECT_EQ(t.IconText, "*** Icon03") << c.file;
      EXPECT_NE(t.IconImage, nullptr) << c.file;
    }
  }
}

}  // namespace
