#include "platform/os/files.h"

#include "tests/platform/os/os_test_folder.h"

#include <gtest/gtest.h>

#include <errno.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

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

namespace {

// Names in Folder, sorted.
std::vector<std::string> Entries(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

// A save never goes over what is not a plain writable file, says why it did not happen, and
// leaves the folder as it found it.
TEST(Files, ReplaceFileContentsRefusesTargetsItMustNotReplace) {
  TestFolder folder;
  fs::create_directory(folder.File("folder"));
  ASSERT_EQ(::mkfifo(folder.File("fifo").c_str(), 0600), 0);
  fs::create_symlink("fifo", folder.File("fifo-link"));
  folder.Write("read-only.ini", "kept");
  fs::permissions(folder.File("read-only.ini"), fs::perms::owner_read | fs::perms::group_read);
  fs::create_symlink("loop-b", folder.File("loop-a"));
  fs::create_symlink("loop-a", folder.File("loop-b"));
  const bool root = ::geteuid() == 0;
  if (root) {
    ASSERT_EQ(::mknod(folder.File("null").c_str(), S_IFCHR | 0666, ::makedev(1, 3)), 0);
  }
  struct Case {
    std::string path;
    std::string failure;
  };
  std::vector<Case> cases = {
      {folder.File("folder"), "it is a folder, not a file"},
      {folder.File("fifo"), "it is a device, a FIFO or a socket, not a regular file"},
      {folder.File("fifo-link"), "it is a device, a FIFO or a socket, not a regular file"},
      {folder.File("read-only.ini"), "the file is read-only"},
      {folder.File("missing/a.ini"), "there is no such file or folder"},
      {folder.File("loop-a"), "the path has a symbolic link loop"},
  };
  if (root) cases.push_back({folder.File("null"), "it is a device, a FIFO or a socket, not a regular file"});
  const std::vector<std::string> before = Entries(folder.Path());
  for (const Case& c : cases) {
    std::string failure;
    EXPECT_FALSE(ReplaceFileContents(c.path, "new", &failure)) << c.path;
    EXPECT_EQ(failure, c.failure) << c.path;
  }
  EXPECT_EQ(Entries(folder.Path()), before) << "nothing created, nothing left behind";
  EXPECT_EQ(folder.Read("read-only.ini"), "kept");
  EXPECT_TRUE(fs::is_fifo(folder.File("fifo")));
}

TEST(Files, ReplaceFileContentsKeepsPermissionsAndOwner) {
  TestFolder folder;
  const std::string file = folder.Write("bank.bnk", "old");
  ::chmod(file.c_str(), 0640);
  const bool root = ::geteuid() == 0;
  if (root) {
    ASSERT_EQ(::chown(file.c_str(), 65534, 65534), 0);
  }
  ASSERT_TRUE(ReplaceFileContents(file, "new"));
  struct stat info {};
  ASSERT_EQ(::stat(file.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  if (root) {
    EXPECT_EQ(info.st_uid, 65534u);
    EXPECT_EQ(info.st_gid, 65534u);
  }
  EXPECT_EQ(folder.Read("bank.bnk"), "new");
  // Through a link that points to no file yet: the file is made where the link points.
  fs::create_symlink("made.bnk", folder.File("link.bnk"));
  ASSERT_TRUE(ReplaceFileContents(folder.File("link.bnk"), "made"));
  EXPECT_TRUE(fs::is_symlink(folder.File("link.bnk")));
  EXPECT_EQ(folder.Read("made.bnk"), "made");
}

// A save killed halfway leaves its temporary file; the next save of that target removes it, and
// nothing of anybody else's.
TEST(Files, ReplaceFileContentsRemovesWhatAKilledSaveOfItsTargetLeft) {
  TestFolder folder;
  folder.Write("a.ini", "old");
  for (const char* name : {"a.ini.pw-saving-Ab3xY9", "a.ini.pw-saving-toolong7", "b.ini.pw-saving-Ab3xY9",
                           "a.ini.tmpAb3xY9", "a.ini.pw-saving-Ab3xY"})
    folder.Write(name, "left");
  ASSERT_TRUE(ReplaceFileContents(folder.File("a.ini"), "new"));
  EXPECT_EQ(Entries(folder.Path()),
            (std::vector<std::string>{"a.ini", "a.ini.pw-saving-Ab3xY", "a.ini.pw-saving-toolong7",
                                      "a.ini.tmpAb3xY9", "b.ini.pw-saving-Ab3xY9"}));
  EXPECT_EQ(folder.Read("a.ini"), "new");
}

// Past the process's file-size limit the write fails as an error (no SIGXFSZ), the temporary
// file goes and the target stays whole. Run in a child, whose limit is its own.
TEST(Files, ReplaceFileContentsPastTheFileSizeLimitFailsCleanly) {
  TestFolder folder;
  const std::string file = folder.Write("big.ini", "old contents");
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const rlimit limit{16, 16};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    std::string failure;
    const bool saved = ReplaceFileContents(file, std::string(1000, 'x'), &failure);
    ::_exit(!saved && failure == "the file would exceed the file-size limit" ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(Entries(folder.Path()), std::vector<std::string>{"big.ini"});
  EXPECT_EQ(folder.Read("big.ini"), "old contents");
}
