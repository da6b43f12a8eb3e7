// The three tools given what they must not read or write: folders, FIFOs, devices, files too
// large for their format, an output that is an input, a read-only or missing target. Each ends
// with exit status 1 and a message saying why, and every file in the folder is as it was, with
// nothing added. The table is printed for a person to read.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "platform/os/file_read.h"

namespace fs = std::filesystem;

namespace {

// A sanitizer's shadow memory does not start under a small address-space limit.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

struct Outcome {
  int status = -1;
  std::string output;
};

Outcome RunCommand(const std::string& command) {
  Outcome outcome;
  FILE* pipe = ::popen((command + " 2>&1 </dev/null").c_str(), "r");
  if (!pipe) return outcome;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe)) outcome.output += buffer;
  const int status = ::pclose(pipe);
  outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return outcome;
}

std::string Tool(const char* name) {
  const char* bin = std::getenv("PW_BIN_DIR");
  return std::string(bin ? bin : ".") + "/" + name;
}

// Every entry of the folder: its type and, for regular files, its bytes.
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
  std::map<std::string, std::string> entries;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const fs::file_status status = fs::symlink_status(entry.path());
    std::string state = std::to_string(static_cast<int>(status.type())) + ":" +
                        std::to_string(static_cast<int>(status.permissions()));
    if (fs::is_regular_file(status)) {
      const FileReadResult read = ReadRegularFile(entry.path().string(), 1 << 20);
      state += read.Bytes ? *read.Bytes : "(size " + std::to_string(fs::file_size(entry.path())) + ")";
    }
    entries[entry.path().filename().string()] = state;
  }
  return entries;
}

void MakeSocketFile(const std::string& path) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  path.copy(address.sun_path, sizeof(address.sun_path) - 1);
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
  ::close(fd);
}

class BadPaths : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("pw_bad_paths_" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_ / "folder");
    Write("tiny.pwbt",
          ReadRegularFile(std::string(std::getenv("PW_SOURCE_DIR")) + "/tests/tools/data/tiny.pwbt")
              .Bytes.value_or(""));
    Write("comments.pwbt", "# no bank type here\n");
    Write("dump.syx", std::string("\xF0\x43\x01\x02\x03\x04\x05\x06\x07\x08\xF7", 11));
    ASSERT_EQ(RunCommand(Tool("pwbtc") + " -o " + In("types.ini") + " " + In("tiny.pwbt")).status, 0);
    ASSERT_EQ(RunCommand(Tool("pwconvert") + " import " + In("dump.syx") + " " + In("bank.bnk") +
                         " --types " + In("types.ini") + " --type Tiny --format 'Tiny file'")
                  .status,
              0);
    Write("read-only.syx", "kept");
    fs::permissions(folder_ / "read-only.syx", fs::perms::owner_read);
    ASSERT_EQ(::mkfifo((folder_ / "fifo").c_str(), 0600), 0);
    MakeSocketFile((folder_ / "socket").string());
    fs::create_symlink("/dev/zero", folder_ / "zero");
    // Sparse: larger than any program file, taking no room on the disk.
    std::ofstream(folder_ / "huge.bnk").close();
    fs::resize_file(folder_ / "huge.bnk", static_cast<std::uintmax_t>(kMaxProgramFileBytes) + 1);
    std::ofstream(folder_ / "large.bnk").close();
    fs::resize_file(folder_ / "large.bnk", 200 << 20);
    if (::geteuid() == 0) {
      ASSERT_EQ(::mknod((folder_ / "null").c_str(), S_IFCHR | 0666, ::makedev(1, 3)), 0);
    }
  }
  void TearDown() override { fs::remove_all(folder_); }

  void Write(const std::string& name, const std::string& bytes) {
    std::ofstream(folder_ / name, std::ios::binary) << bytes;
  }
  std::string In(const std::string& name) const { return "'" + (folder_ / name).string() + "'"; }

  fs::path folder_;
};

TEST_F(BadPaths, EachToolRefusesWithAReasonAndChangesNothing) {
  const std::string types = " --types " + In("types.ini");
  const std::string import = " --type Tiny --format 'Tiny file'" + types;
  struct Case {
    std::string tool;
    std::string arguments;
    std::string message;
    std::string shell = {};  // run before the tool, in its shell
  };
  // Less address space than the 200 MB file takes, more than the tool needs to start.
  const std::string littleMemory = "ulimit -v 150000; ";
  std::vector<Case> cases = {
      {"pwdump", In("folder"), "it is a folder, not a file"},
      {"pwdump", In("fifo"), "it is a FIFO, not a regular file"},
      {"pwdump", In("socket"), "it is a socket, not a regular file"},
      {"pwdump", In("zero"), "it is a device, not a regular file"},
      {"pwdump", "/dev/zero", "it is a device, not a regular file"},
      {"pwdump", In("huge.bnk"), "more than the 268435456 such a file can hold"},
      {"pwdump", In("missing.bnk"), "there is no such file or folder"},
      {"pwdump", In("large.bnk"), "not enough memory to read its 209715200 bytes", littleMemory},
      {"pwbtc", "-o " + In("out.ini") + " " + In("folder"), "it is a folder, not a file"},
      {"pwbtc", "-o " + In("out.ini") + " " + In("fifo"), "it is a FIFO, not a regular file"},
      {"pwbtc", "-o " + In("out.ini") + " " + In("zero"), "it is a device, not a regular file"},
      {"pwbtc", "-o " + In("out.ini") + " " + In("comments.pwbt"), "the source holds no [banktype] block"},
      {"pwbtc", "-o " + In("tiny.pwbt") + " " + In("tiny.pwbt"), "the output file is the source file"},
      {"pwbtc", "-o " + In("folder/../tiny.pwbt") + " " + In("tiny.pwbt"),
       "the output file is the source file"},
      {"pwbtc", "-o " + In("fifo") + " " + In("tiny.pwbt"), "it is a device, a FIFO or a socket"},
      {"pwbtc", "-o " + In("read-only.syx") + " " + In("tiny.pwbt"), "the file is read-only"},
      {"pwbtc", "-o " + In("missing/out.ini") + " " + In("tiny.pwbt"), "there is no such file or folder"},
      {"pwconvert", "types --types " + In("folder"), "it is a folder, not a file"},
      {"pwconvert", "types --types " + In("fifo"), "it is a FIFO, not a regular file"},
      {"pwconvert", "types --types " + In("zero"), "it is a device, not a regular file"},
      {"pwconvert", "import " + In("folder") + " --list" + import, "it is a folder, not a file"},
      {"pwconvert", "import " + In("fifo") + " --list" + import, "it is a FIFO, not a regular file"},
      {"pwconvert", "import " + In("zero") + " --list" + import, "it is a device, not a regular file"},
      {"pwconvert", "import " + In("dump.syx") + " " + In("dump.syx") + import, "is the input file"},
      {"pwconvert", "import " + In("dump.syx") + " " + In("types.ini") + import, "is the input file"},
      {"pwconvert", "import " + In("dump.syx") + " " + In("fifo") + import,
       "it is a device, a FIFO or a socket"},
      {"pwconvert", "export " + In("bank.bnk") + " " + In("bank.bnk") + types, "is the input file"},
      {"pwconvert", "export " + In("folder") + " " + In("out.syx") + types, "it is a folder, not a file"},
      {"pwconvert", "export " + In("huge.bnk") + " " + In("out.syx") + types, "more than the 268435456"},
      {"pwconvert", "export " + In("large.bnk") + " " + In("out.syx") + types, "not enough memory",
       littleMemory},
      {"pwconvert", "export " + In("bank.bnk") + " " + In("fifo") + types,
       "it is a device, a FIFO or a socket"},
      {"pwconvert", "export " + In("bank.bnk") + " " + In("socket") + types,
       "it is a device, a FIFO or a socket"},
      {"pwconvert", "export " + In("bank.bnk") + " " + In("read-only.syx") + types, "the file is read-only"},
      {"pwconvert", "export " + In("bank.bnk") + " " + In("missing/out.syx") + types,
       "there is no such file or folder"},
      {"pwconvert", "export " + In("bank.bnk") + " " + In("folder") + types, "it is a folder, not a file"},
  };
  if (::geteuid() == 0) {
    cases.push_back(
        {"pwbtc", "-o " + In("null") + " " + In("tiny.pwbt"), "it is a device, a FIFO or a socket"});
    cases.push_back({"pwconvert", "export " + In("bank.bnk") + " " + In("null") + types,
                     "it is a device, a FIFO or a socket"});
  }
  const std::map<std::string, std::string> before = Snapshot(folder_);
  std::printf("| tool | arguments | status | message |\n|---|---|---|---|\n");
  for (const Case& c : cases) {
    if (kSanitized && !c.shell.empty()) continue;
    const Outcome outcome = RunCommand(c.shell + Tool(c.tool.c_str()) + " " + c.arguments);
    std::string shown = c.arguments;
    for (std::size_t at; (at = shown.find(folder_.string() + "/")) != std::string::npos;)
      shown.erase(at, folder_.string().size() + 1);
    std::string message = outcome.output.substr(0, outcome.output.find('\n'));
    for (std::size_t at; (at = message.find(folder_.string() + "/")) != std::string::npos;)
      message.erase(at, folder_.string().size() + 1);
    std::printf("| %s%s | %s | %d | %s |\n", c.shell.c_str(), c.tool.c_str(), shown.c_str(), outcome.status,
                message.c_str());
    EXPECT_EQ(outcome.status, 1) << c.tool << " " << c.arguments << "\n" << outcome.output;
    EXPECT_NE(outcome.output.find(c.message), std::string::npos) << c.tool << " " << c.arguments << "\n"
                                                                 << outcome.output;
    EXPECT_EQ(Snapshot(folder_), before) << c.tool << " " << c.arguments << " changed the folder";
  }
}

}  // namespace
