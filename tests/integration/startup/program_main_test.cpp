// The main block in-process: the modal service answers the message dialog, so the run without
// any bank type and the run that ends through the main window can both be followed.
#include "app/main/program_main.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "app/windows/TFConf.h"
#include "core/banktype/TSLIST.h"
#include "core/banktype/banktype_file.h"
#include "core/settings/TGLOBAL.h"
#include "platform/classlib/controls/TButton.h"
#include "platform/classlib/controls/TLabel.h"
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
  EXPECT_EQ(Run({"pwapp"}, {.QuitAfterStart = true}), 0);
  EXPECT_TRUE(Services().modal->Shown().empty());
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

}  // namespace
