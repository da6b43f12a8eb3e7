// The built program: the shipped PWUSER.INI holds every bank type of its sources, and pwapp,
// started in a program folder of its own, loads it, runs and ends cleanly, writing PWINIT.INI.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/banktype/TSLIST.h"
#include "core/banktype/banktype_file.h"
#include "platform/os/files.h"

namespace {

namespace fs = std::filesystem;

fs::path BinDir() {
  return fs::path(std::getenv("PW_BIN_DIR"));
}
fs::path SourceDir() {
  return fs::path(std::getenv("PW_SOURCE_DIR"));
}

// Bank types in the shipped sources: one "[banktype]" section each.
int SourceBankTypes() {
  int count = 0;
  for (const auto& entry : fs::directory_iterator(SourceDir() / "data" / "banktypes")) {
    if (entry.path().extension() != ".pwbt") continue;
    std::ifstream in(entry.path());
    for (std::string line; std::getline(in, line);)
      if (line == "[banktype]") ++count;
  }
  return count;
}

// A program folder with copies of pwapp and the libraries it loads from its own folder.
class ProgramFolder {
 public:
  ProgramFolder() : path_(fs::temp_directory_path() / ("pw_program_" + std::to_string(::getpid()))) {
    fs::remove_all(path_);
    fs::create_directories(path_);
    for (const char* file : {"pwapp", "libpwhook.so", "libpwos.so"})
      fs::copy_file(BinDir() / file, path_ / file);
  }
  ~ProgramFolder() { fs::remove_all(path_); }
  const fs::path& Path() const { return path_; }

  // Runs pwapp with the test settings and gives back its exit code (-1 when it did not exit).
  int Run() const {
    const std::string command =
        "cd '" + path_.string() +
        "' && QT_QPA_PLATFORM=offscreen PW_MIDI_BACKEND=loopback PW_QUIT_AFTER_START=1 "
        "timeout 60 ./pwapp >output.txt 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  fs::path path_;
};

TEST(ShippedBankTypes, EveryTypeOfTheSourcesLoads) {
  const fs::path shipped = BinDir() / "PWUSER.INI";
  ASSERT_TRUE(fs::exists(shipped)) << "built by the pw_banktypes target";
  TSLIST list;
  const BankTypeLoadReport report = LoadBankTypes(shipped.string(), list);
  EXPECT_FALSE(report.Damaged);
  EXPECT_TRUE(report.Messages.empty()) << (report.Messages.empty() ? "" : report.Messages[0]);
  EXPECT_EQ(list.Count(), SourceBankTypes());
}

TEST(ProgramStart, StartsWithTheShippedTypesAndWritesTheSettingsAtExit) {
  ProgramFolder folder;
  fs::copy_file(BinDir() / "PWUSER.INI", folder.Path() / "PWUSER.INI");
  EXPECT_EQ(folder.Run(), 0) << ReadFileBytes((folder.Path() / "output.txt").string()).value_or("");
  const std::optional<std::string> settings = ReadFileBytes((folder.Path() / "PWINIT.INI").string());
  ASSERT_TRUE(settings.has_value());
  EXPECT_EQ(settings->substr(0, 18), "\x11Patchwright 1.3.0");
  EXPECT_TRUE(fs::exists(folder.Path() / "PWUSER.INI")) << "bank-type files are never written or moved";
}

TEST(ProgramStart, PackFileIsReadOnceAndKeptAsTheOldPack) {
  ProgramFolder folder;
  fs::copy_file(BinDir() / "PWUSER.INI", folder.Path() / "PWPACK.INI");
  EXPECT_EQ(folder.Run(), 0);
  EXPECT_FALSE(fs::exists(folder.Path() / "PWPACK.INI"));
  EXPECT_TRUE(fs::exists(folder.Path() / "PWPACK.OLD"));
  EXPECT_TRUE(fs::exists(folder.Path() / "PWINIT.INI"));
}

}  // namespace
