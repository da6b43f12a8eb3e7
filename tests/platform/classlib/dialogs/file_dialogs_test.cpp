// TOpenDialog/TSaveDialog over the file-dialog service, and the filter rules.
#include "platform/classlib/dialogs/file_dialogs.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "widget_test_support.h"

namespace {

// Checks how filter text is cut into pairs, when a default extension is added, and how Execute
// turns a dialog's properties into a request and the answer back into properties. The answer is
// pushed on the file-dialog service before Execute is called, and the request stays in the
// service's list for inspection.
TEST(FileFilterTest, PairsOfDescriptionAndPattern) {
  struct Case {
    const char* filter;
    std::vector<FileFilter> expected;
  };
  const Case cases[] = {
      {"SysEx files (*.syx)|*.syx|All files|*.*",
       {{"SysEx files (*.syx)", {"*.syx"}}, {"All files", {"*.*"}}}},
      {"Banks|*.bnk;*.syx", {{"Banks", {"*.bnk", "*.syx"}}}},
      {"Dangling description", {}},
      {"", {}},
      {"A|*.a|B", {{"A", {"*.a"}}}},
  };
  // Bars separate descriptions from patterns and semicolons separate patterns. A last description
  // without a pattern is dropped, so "A|*.a|B" yields only the pair for A.
  for (const Case& c : cases) EXPECT_EQ(ParseFilter(c.filter), c.expected) << c.filter;
  // To Qt "*.*" would ask for a dot in the name, so files without an extension need "*".
  EXPECT_EQ(QtFilterText({"All files", {"*.*"}}), "All files (*)");
  // Qt reads the patterns from parentheses, so those in the description become blanks.
  EXPECT_EQ(QtFilterText({"SysEx (*.syx)", {"*.syx", "*.mid"}}), "SysEx  *.syx  (*.syx *.mid)");
}

TEST(FileFilterTest, DefaultExtensionOnlyForBareNames) {
  EXPECT_EQ(AddDefaultExt("/banks/dx7", "syx"), "/banks/dx7.syx");
  EXPECT_EQ(AddDefaultExt("/banks/dx7.bnk", "syx"), "/banks/dx7.bnk");
  // Only a dot in the last path part counts as an extension; the one in the folder name does not.
  EXPECT_EQ(AddDefaultExt("/ba.nks/dx7", "syx"), "/ba.nks/dx7.syx");
  EXPECT_EQ(AddDefaultExt("/banks/dx7", ""), "/banks/dx7");
  EXPECT_EQ(FileExtension("C:\\BANKS\\A.SYX"), "SYX");
}

struct TempFile {
  std::string path = (std::filesystem::temp_directory_path() / "pw_forms_dialog_test.syx").string();
  TempFile() { std::ofstream(path) << "x"; }
  ~TempFile() { std::remove(path.c_str()); }
};

TEST(FileDialogTest, ExecuteAppliesTheClassLibrarysRules) {
  TempFile existing;
  std::string folder = std::filesystem::path(existing.path).parent_path().string();
  TOpenDialog open(nullptr);
  open.Filter = "SysEx|*.syx|All|*.*";
  open.FilterIndex = 2;
  open.DefaultExt = "syx";
  open.Title = "Open bank";
  open.Options.Include(ofFileMustExist);

  // The answer has no extension. DefaultExt completes it to the temporary file's path before the
  // must-exist check, which would otherwise refuse it.
  Services().fileDialogs->Push(FileDialogAnswer{folder + "/pw_forms_dialog_test", 1});
  ASSERT_TRUE(open.Execute());
  EXPECT_EQ(open.FileName, existing.path);
  // The index the user chose replaces the 2 that went out in the request.
  EXPECT_EQ(open.FilterIndex, 1);
  EXPECT_FALSE(open.Options.Contains(ofExtensionDifferent));
  // Read before the next Execute, which adds another request and may move the stored ones.
  const FileDialogRequest& first = Services().fileDialogs->requests.at(0);
  EXPECT_EQ(first.filterIndex, 2);
  EXPECT_EQ(first.title, "Open bank");
  EXPECT_EQ(first.filters.size(), 2u);

  // The name and folder persist; a missing file is refused when it must exist.
  Services().fileDialogs->Push(FileDialogAnswer{folder + "/no_such_bank.syx", 1});
  EXPECT_FALSE(open.Execute());
  EXPECT_EQ(open.FileName, existing.path);
  const FileDialogRequest& second = Services().fileDialogs->requests.at(1);
  EXPECT_EQ(second.fileName, existing.path);
  EXPECT_EQ(second.initialDir, folder) << "an empty InitialDir opens the last folder";

  Services().fileDialogs->Push(std::nullopt);
  EXPECT_FALSE(open.Execute()) << "cancelled";
}

TEST(FileDialogTest, SaveAsksNoOverwriteQuestionUnlessTold) {
  TSaveDialog save(nullptr);
  save.DefaultExt = "syx";
  Services().fileDialogs->Push(FileDialogAnswer{"/tmp/new_bank.bnk", 1});
  ASSERT_TRUE(save.Execute());
  EXPECT_EQ(save.FileName, "/tmp/new_bank.bnk");
  // A typed .bnk is kept although DefaultExt is syx, and the flag reports the difference.
  EXPECT_TRUE(save.Options.Contains(ofExtensionDifferent));
  // Index 0 relies on the list of requests being empty when the test starts.
  const FileDialogRequest& request = Services().fileDialogs->requests.at(0);
  EXPECT_TRUE(request.save);
  EXPECT_FALSE(request.options.Contains(ofOverwritePrompt));
}

}  // namespace
