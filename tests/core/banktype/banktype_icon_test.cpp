/*
 * Checks how an icon text is turned into a source (built-in number, file path or nothing) and how
 * the loader turns that source into an icon. The fixture pins the program folder and the stored
 * path root, so expected paths are the same on every machine. One test compares resolved sources
 * only and touches no files, while the other points the program folder at a temporary one and
 * loads real files from it.
 */
#include "core/banktype/banktype_icon.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/classlib/graphics/TIcon.h"
#include "platform/classlib/graphics/resources.h"
#include "platform/os/files.h"

namespace {

using Kind = BankTypeIconSource::Kind;

class BankTypeIconTest : public testing::Test {
 protected:
  void SetUp() override {
    SetProgramDirForTests("/opt/pw");
    SetStoredPathRootForTests("/home/user");
  }
  // The overrides live outside the fixture, so they are cleared here or later tests in the same
  // process would still see them.
  void TearDown() override {
    SetProgramDirForTests(std::nullopt);
    SetStoredPathRootForTests(std::nullopt);
  }
};

TEST_F(BankTypeIconTest, IconTextNamesABuiltInIconOrAFile) {
  struct Case {
    std::string iconText;
    BankTypeIconSource expected;
  };
  // Padding and a space before the number don't matter: "07", "7" and " 7" all give 7. A missing
  // or non-numeric number falls back to 0, while 12, 123 and -1 give no icon at all, 11 being the
  // highest number accepted here. A drive path lands under the stored path root, a relative one
  // under the program folder.
  const Case cases[] = {
      {"*** Icon07", {Kind::BuiltIn, 7, ""}},
      {"*** Icon7", {Kind::BuiltIn, 7, ""}},
      {"*** Icon 7", {Kind::BuiltIn, 7, ""}},
      {"*** Icon11", {Kind::BuiltIn, 11, ""}},
      {"*** Icon", {Kind::BuiltIn, 0, ""}},
      {"*** Iconab", {Kind::BuiltIn, 0, ""}},
      {"*** Icon123", {Kind::None, -1, ""}},
      {"*** Icon12", {Kind::None, -1, ""}},
      {"*** Icon-1", {Kind::None, -1, ""}},
      {"", {Kind::None, -1, ""}},
      {"C:\\ICONS\\SYNTH.ICO", {Kind::File, -1, "/home/user/ICONS/SYNTH.ICO"}},
      {"icons\\synth.ico", {Kind::File, -1, "/opt/pw/icons/synth.ico"}},
  };
  for (const Case& c : cases) EXPECT_EQ(IconSourceOf(c.iconText), c.expected) << c.iconText;
}

TEST_F(BankTypeIconTest, LoadsBuiltInIconsAndReadableFilesOnly) {
  const std::string folder =
      (std::filesystem::temp_directory_path() / ("pw_icon_" + std::to_string(::getpid()))).string();
  std::filesystem::create_directories(folder);
  SetProgramDirForTests(folder);
  const std::vector<std::uint8_t> iconBytes = LoadIconResource("Icon03")->WriteData();
  // The temporary stream closes at the end of the statement, so the bytes are on disk before the
  // loads below.
  std::ofstream(folder + "/good.ico", std::ios::binary)
      .write(reinterpret_cast<const char*>(iconBytes.data()), static_cast<std::streamsize>(iconBytes.size()));
  std::ofstream(folder + "/bad.ico") << "not an icon";

  EXPECT_NE(LoadBankTypeIcon("*** Icon07"), nullptr);
  EXPECT_EQ(LoadBankTypeIcon("*** Icon12"), nullptr);
  const auto good = LoadBankTypeIcon("good.ico");
  ASSERT_NE(good, nullptr);
  EXPECT_FALSE(good->Empty());
  EXPECT_EQ(LoadBankTypeIcon("bad.ico"), nullptr);
  EXPECT_EQ(LoadBankTypeIcon("missing.ico"), nullptr);
  EXPECT_EQ(LoadBankTypeIcon("/dev/zero"), nullptr);  // a device is never read
  // A folder can carry an icon file's name, so existing under that name must not be enough to be
  // read.
  std::filesystem::create_directories(folder + "/folder.ico");
  EXPECT_EQ(LoadBankTypeIcon("folder.ico"), nullptr);
  std::filesystem::remove_all(folder);
}

}  // namespace
