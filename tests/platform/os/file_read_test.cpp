#include "platform/os/file_read.h"

#include "tests/platform/os/os_test_folder.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <string>

namespace fs = std::filesystem;

namespace {

// A socket file bound in the folder; closed, the file stays as a socket node.
void MakeSocketFile(const std::string& path) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  path.copy(address.sun_path, sizeof(address.sun_path) - 1);
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0) << path;
  ::close(fd);
}

}  // namespace

// Only a regular file is read, whole, and only up to the bound; everything else is refused at
// once with the reason, and nothing blocks (a FIFO with no writer) or reads without end.
TEST(ReadRegularFile, ReadsRegularFilesAndRefusesTheRest) {
  TestFolder folder;
  folder.Write("plain.bin", std::string("ab\0cd", 5));
  folder.Write("empty.bin", "");
  folder.Write("big.bin", std::string(100, 'x'));
  ASSERT_EQ(::mkfifo(folder.File("fifo").c_str(), 0600), 0);
  MakeSocketFile(folder.File("socket"));
  fs::create_directory(folder.File("folder"));
  fs::create_symlink("/dev/zero", folder.File("zero-link"));
  fs::create_symlink("plain.bin", folder.File("plain-link"));
  fs::create_symlink("loop-b", folder.File("loop-a"));
  fs::create_symlink("loop-a", folder.File("loop-b"));
  struct Case {
    std::string path;
    std::int64_t limit;
    BeyondLimit beyond;
    std::optional<std::string> bytes;
    std::string failure;
    std::int64_t fileSize = 0;
    bool missing = false;
  };
  const Case cases[] = {
      {folder.File("plain.bin"), 100, BeyondLimit::Refuse, std::string("ab\0cd", 5), "", 5},
      {folder.File("plain-link"), 100, BeyondLimit::Refuse, std::string("ab\0cd", 5), "", 5},
      {folder.File("empty.bin"), 100, BeyondLimit::Refuse, std::string(), ""},
      {folder.File("big.bin"), 100, BeyondLimit::Refuse, std::string(100, 'x'), "", 100},
      {folder.File("big.bin"), 99, BeyondLimit::Refuse, std::nullopt,
       "it holds 100 bytes, more than the 99 such a file can hold"},
      {folder.File("big.bin"), 10, BeyondLimit::ReadFirstPart, std::string(10, 'x'), "", 100},
      {folder.File("folder"), 100, BeyondLimit::Refuse, std::nullopt, "it is a folder, not a file"},
      {folder.File("fifo"), 100, BeyondLimit::Refuse, std::nullopt, "it is a FIFO, not a regular file"},
      {folder.File("socket"), 100, BeyondLimit::Refuse, std::nullopt, "it is a socket, not a regular file"},
      {"/dev/zero", 100, BeyondLimit::Refuse, std::nullopt, "it is a device, not a regular file"},
      {folder.File("zero-link"), kMaxProgramFileBytes, BeyondLimit::ReadFirstPart, std::nullopt,
       "it is a device, not a regular file"},
      {"/dev/null", 100, BeyondLimit::Refuse, std::nullopt, "it is a device, not a regular file"},
      {folder.File("missing"), 100, BeyondLimit::Refuse, std::nullopt, "there is no such file or folder", 0,
       true},
      {folder.File("missing/below"), 100, BeyondLimit::Refuse, std::nullopt,
       "there is no such file or folder", 0, true},
      {folder.File("plain.bin/below"), 100, BeyondLimit::Refuse, std::nullopt,
       "a part of the path is not a folder"},
      {folder.File("loop-a"), 100, BeyondLimit::Refuse, std::nullopt, "the path has a symbolic link loop"},
  };
  for (const Case& c : cases) {
    const FileReadResult read = ReadRegularFile(c.path, c.limit, c.beyond);
    EXPECT_EQ(read.Bytes, c.bytes) << c.path;
    EXPECT_EQ(read.Failure, c.failure) << c.path;
    if (c.bytes) {
      EXPECT_EQ(read.FileSize, c.fileSize) << c.path;
    }
    EXPECT_EQ(read.Missing, c.missing) << c.path;
  }
}

TEST(FileErrorText, NamesTheCausesAUserCanActOn) {
  struct Case {
    int error;
    const char* text;
  };
  for (const Case& c :
       {Case{ENOSPC, "the disk is full"}, Case{EDQUOT, "the disk is full"},
        Case{EROFS, "the file system is read-only"}, Case{ENOENT, "there is no such file or folder"},
        Case{ELOOP, "the path has a symbolic link loop"},
        Case{EFBIG, "the file would exceed the file-size limit"}, Case{EACCES, "permission denied"},
        Case{EISDIR, "it is a folder, not a file"}})
    EXPECT_EQ(FileErrorText(c.error), c.text) << c.error;
}
