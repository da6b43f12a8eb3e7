#include "platform/os/files.h"

#include "tests/platform/os/os_test_folder.h"

#include <gtest/gtest.h>

#include <errno.h>

#include <filesystem>
#include <optional>
#include <string>

namespace fs = std::filesystem;

TEST(ProgramDir, IsTheExecutablesFolderUnlessATestSetsOne) {
  // program_invocation_name is argv[0] as the shell gave it: an independent way to the binary.
  const fs::path binary = fs::canonical(program_invocation_name);
  EXPECT_EQ(ProgramDir(), binary.parent_path().string());
  EXPECT_FALSE(ProgramDir().ends_with('/'));
  EXPECT_EQ(ParamStr(0), binary.string());

  SetProgramDirForTests("/opt/patchwright");
  EXPECT_EQ(ProgramDir(), "/opt/patchwright");
  SetProgramDirForTests(std::nullopt);
  EXPECT_EQ(ProgramDir(), binary.parent_path().string());
}

TEST(ParamStr, ArgumentsByIndex) {
  const char* argv[] = {"pwapp", "my bank.bnk", "-x", nullptr};
  SetCommandLine(3, argv);
  EXPECT_EQ(ParamCount(), 2);
  struct Case {
    int index;
    std::string value;
  };
  for (const Case& c : {Case{1, "my bank.bnk"}, Case{2, "-x"}, Case{3, ""}, Case{-1, ""}}) {
    EXPECT_EQ(ParamStr(c.index), c.value) << c.index;
  }
  SetCommandLine(0, nullptr);
  EXPECT_EQ(ParamCount(), 0);
  EXPECT_EQ(ParamStr(1), "");
}

TEST(Files, ExistsDeleteAndRename) {
  TestFolder folder;
  const std::string pack = folder.Write("PWPACK.INI", "pack");
  const std::string old = folder.Write("PWPACK.OLD", "old");
  fs::create_directory(folder.File("sub"));

  EXPECT_TRUE(FileExists(pack));
  EXPECT_FALSE(FileExists(folder.File("sub")));
  EXPECT_FALSE(FileExists(folder.File("missing")));

  EXPECT_FALSE(RenameFile(pack, old)) << "never overwrites";
  EXPECT_EQ(folder.Read("PWPACK.OLD"), "old");
  EXPECT_TRUE(DeleteFile(old));
  EXPECT_FALSE(DeleteFile(old));
  EXPECT_FALSE(DeleteFile(folder.File("sub")));
  EXPECT_TRUE(RenameFile(pack, old));
  EXPECT_FALSE(FileExists(pack));
  EXPECT_EQ(folder.Read("PWPACK.OLD"), "pack");
  EXPECT_FALSE(RenameFile(pack, folder.File("other")));
}

TEST(Files, FindFileIgnoringCase) {
  TestFolder folder;
  folder.Write("Tips.ini", "");
  folder.Write("TIPS.INI", "");
  folder.Write("pwuser.ini", "");
  fs::create_directory(folder.File("Banks"));
  struct Case {
    std::string name;
    std::optional<std::string> found;
  };
  const Case cases[] = {
      {"Tips.ini", "Tips.ini"},
      {"TIPS.INI", "TIPS.INI"},
      {"tips.ini", "TIPS.INI"},  // lowest in byte order
      {"PWUSER.INI", "pwuser.ini"},
      {"banks", std::nullopt},
      {"missing.ini", std::nullopt},
      {"../Tips.ini", std::nullopt},
      {"", std::nullopt},
      {"..", std::nullopt},
  };
  for (const Case& c : cases) {
    const std::optional<std::string> expected =
        c.found ? std::optional<std::string>(folder.File(*c.found)) : std::nullopt;
    EXPECT_EQ(FindFileIgnoringCase(folder.Path(), c.name), expected) << c.name;
  }
  EXPECT_EQ(FindFileIgnoringCase(folder.File("missing"), "x"), std::nullopt);
}

TEST(Files, ReplaceFileContentsKeepsTheOldFileWhenItCannotWrite) {
  TestFolder folder;
  const std::string file = folder.Write("a.ini", "old");
  EXPECT_TRUE(ReplaceFileContents(file, std::string("new\0bytes", 9)));
  EXPECT_EQ(folder.Read("a.ini"), std::string("new\0bytes", 9));
  EXPECT_EQ(ReadFileBytes(file), std::string("new\0bytes", 9));
  EXPECT_FALSE(ReplaceFileContents(folder.File("none/a.ini"), "x"));
  EXPECT_EQ(ReadFileBytes(folder.File("none/a.ini")), std::nullopt);
  EXPECT_EQ(ReadFileBytes(folder.Path()), std::nullopt);
}
