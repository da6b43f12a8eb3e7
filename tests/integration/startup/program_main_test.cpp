// The main block in-process: the modal service answers the message dialog, so the run without
// any bank type and the run that ends through the main window can both be followed.
#include "app/main/program_main.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include <filesystem>

#include "app/dialogs/TFTip.h"
#include "app/windows/TFConf.h"
#include "core/banktype/TSLIST.h"
#include "core/banktype/banktype_file.h"
#include "core/settings/TGLOBAL.h"
#include "platform/classlib/controls/TButton.h"
#include "platform/classlib/controls/TLabel.h"
#include "platform/classlib/controls/TMemo.h"
#include "platform/mmsystem/backend_select.h"
#include "platform/os/files.h"
#include "tests/core/banktype/banktype_samples.h"
#include "widget_test_support.h"

namespace {

namespace fs = std::filesystem;

class ProgramMainTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MidiSelectBackend(MidiBackendKind::Loopback);
    folder_ = fs::temp_directory_path() / ("pw_main_" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    SetProgramDirForTests(folder_.string());
  }
  void TearDown() override {
    SetProgramDirForTests(std::nullopt);
    fs::remove_all(folder_);
  }
  int Run(std::vector<const char*> args, ProgramOptions options = {}) {
    return ProgramMain(static_cast<int>(args.size()), const_cast<char**>(args.data()), options);
  }
  std::string InFolder(const char* name) const { return (folder_ / name).string(); }

  fs::path folder_;
};

TEST_F(ProgramMainTest, WithoutBankTypesTheErrorShowsAndTheSettingsAreWritten) {
  std::vector<std::string> seen;
  Services().modal->OnModal([&](TForm& form) {
    auto& conf = dynamic_cast<TFConf&>(form);
    seen = {conf.Caption(), conf.ThisWarning->Caption(), conf.Return->Caption()};
    EXPECT_FALSE(conf.ConfirmBtn->Visible());
    Click(*conf.Return);
  });
  EXPECT_EQ(Run({"pwapp"}), 0);
  EXPECT_EQ(Services().modal->Shown(), std::vector<std::string>{"FConf"});
  EXPECT_EQ(seen,
            (std::vector<std::string>{"Error", "Files pwuser.ini or pwpack.ini are missing ...", "Ok"}));
  EXPECT_TRUE(FileExists(InFolder("PWINIT.INI")));
  EXPECT_EQ(GlobalSettings, nullptr);
  EXPECT_EQ(BankTypes, nullptr);
}

TEST_F(ProgramMainTest, RunsTheMessageLoopUntilTheMainWindowCloses) {
  TSLIST list;
  AddBankType(MakeSampleBankType("Alpha", 1), list);
  SaveBankTypes(InFolder("PWUSER.INI"), list);
  std::string tip;
  Services().modal->OnModal([&](TForm& form) {
    auto& tipWindow = dynamic_cast<TFTip&>(form);
    tip = tipWindow.Tip->Text();
    Click(*tipWindow.Ok);
  });
  EXPECT_EQ(Run({"pwapp"}, {.QuitAfterStart = true}), 0);
  EXPECT_EQ(Services().modal->Shown(), std::vector<std::string>{"FTip"})
      << "the tip of the day, as tips are on";
  EXPECT_EQ(tip, "Error : File Tips.ini not found ...");
  const std::optional<std::string> settings = ReadFileBytes(InFolder("PWINIT.INI"));
  ASSERT_TRUE(settings.has_value());
  EXPECT_EQ(settings->substr(0, 18), "\x11Patchwright 1.3.0");
}

TEST_F(ProgramMainTest, CommandLineFileThatCannotBeOpenedEndsAtOnceWithoutSettings) {
  TSLIST list;
  AddBankType(MakeSampleBankType("Alpha", 1), list);
  SaveBankTypes(InFolder("PWUSER.INI"), list);
  const std::string missing = InFolder("missing.bnk");
  EXPECT_EQ(Run({"pwapp", missing.c_str()}), 1);
  ASSERT_EQ(Services().errorBoxes.size(), 1u);
  EXPECT_EQ(Services().errorBoxes[0].second, "Patchwright 1.3.0");
  EXPECT_FALSE(FileExists(InFolder("PWINIT.INI")));
  EXPECT_EQ(GlobalSettings, nullptr);
}

// Start-up given a settings file, a bank-type file or a command-line file that is no regular
// file: it never blocks or reads without end, every message names the file and says why, and
// what it was given is still there as it was.
TEST_F(ProgramMainTest, FilesThatAreNoRegularFilesAreRefusedWithTheirReason) {
  enum class Make { Folder, Fifo, ZeroLink };
  struct Case {
    const char* file;  // in the program folder
    Make make;
    int status;
    std::vector<std::string> messages;  // shown, in order: "Error" boxes first, then the error box
  };
  const std::string folder = folder_.string() + "/";
  const std::string settings = "Cannot read the settings file " + folder + "PWINIT.INI: ";
  const std::string unsaved = "Cannot write the settings file " + folder + "PWINIT.INI: ";
  const std::string types = "Cannot open file " + folder + "PWUSER.INI: ";
  const std::string bank = "Cannot open file " + folder + "bank.bnk: ";
  const std::string missing = "Files pwuser.ini or pwpack.ini are missing ...";
  const Case cases[] = {
      {"PWINIT.INI",
       Make::Folder,
       0,
       {settings + "it is a folder, not a file", unsaved + "it is a folder, not a file"}},
      {"PWINIT.INI",
       Make::Fifo,
       0,
       {settings + "it is a FIFO, not a regular file",
        unsaved + "it is a device, a FIFO or a socket, not a regular file"}},
      {"PWINIT.INI",
       Make::ZeroLink,
       0,
       {settings + "it is a device, not a regular file",
        unsaved + "it is a device, a FIFO or a socket, not a regular file"}},
      {"PWUSER.INI", Make::Folder, 0, {types + "it is a folder, not a file", missing}},
      {"PWUSER.INI", Make::Fifo, 0, {types + "it is a FIFO, not a regular file", missing}},
      {"PWUSER.INI", Make::ZeroLink, 0, {types + "it is a device, not a regular file", missing}},
      {"bank.bnk", Make::Folder, 1, {bank + "it is a folder, not a file."}},
      {"bank.bnk", Make::Fifo, 1, {bank + "it is a FIFO, not a regular file."}},
      {"bank.bnk", Make::ZeroLink, 1, {bank + "it is a device, not a regular file."}},
  };
  for (const Case& c : cases) {
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    const std::string path = InFolder(c.file);
    if (std::string(c.file) != "PWUSER.INI") {
      TSLIST list;
      AddBankType(MakeSampleBankType("Alpha", 1), list);
      SaveBankTypes(InFolder("PWUSER.INI"), list);
    }
    if (c.make == Make::Folder) fs::create_directory(path);
    if (c.make == Make::Fifo) {
      ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    }
    if (c.make == Make::ZeroLink) fs::create_symlink("/dev/zero", path);
    std::vector<std::string> shown;
    Services().modal->OnModal([&](TForm& form) {
      if (auto* tip = dynamic_cast<TFTip*>(&form)) return Click(*tip->Ok);
      auto& conf = dynamic_cast<TFConf&>(form);
      shown.push_back(conf.ThisWarning->Caption());
      Click(*conf.Return);
    });
    Services().errorBoxes.clear();
    std::vector<const char*> args{"pwapp"};
    if (std::string(c.file) == "bank.bnk") args.push_back(path.c_str());
    EXPECT_EQ(Run(args, {.QuitAfterStart = true}), c.status) << c.file;
    for (const auto& box : Services().errorBoxes) shown.push_back(box.first);
    std::printf("| %s as %s | %d | %s |\n", c.file,
                c.make == Make::Folder ? "a folder"
                : c.make == Make::Fifo ? "a FIFO"
                                       : "a link to /dev/zero",
                c.status, shown.empty() ? "" : shown.front().c_str());
    EXPECT_EQ(shown, c.messages) << c.file;
    const fs::file_status status = fs::symlink_status(path);
    EXPECT_TRUE(c.make == Make::Folder ? fs::is_directory(status)
                : c.make == Make::Fifo ? fs::is_fifo(status)
                                       : fs::is_symlink(status))
        << c.file << " is as it was";
  }
}

}  // namespace
