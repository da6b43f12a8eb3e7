// StartUp and ShutDown in a program folder of their own: the settings file, the two bank-type
// files with the pack's rename, the first bank window, the error when no bank type exists, and
// the exit snapshot.
#include "core/startup/startup.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "core/banks/bank_window.h"
#include "core/banks/bank_window_table.h"
#include "core/banktype/TSLIST.h"
#include "core/banktype/banktype_file.h"
#include "core/common/confirm.h"
#include "core/common/progress.h"
#include "core/settings/TGLOBAL.h"
#include "core/settings/bank_cascade.h"
#include "core/settings/settings_record.h"
#include "core/startup/new_bank_window.h"
#include "core/startup/system_midi_ports.h"
#include "platform/classlib/base/application.h"
#include "platform/classlib/base/exceptions.h"
#include "platform/os/files.h"
#include "tests/core/banktype/banktype_samples.h"
#include "tests/core/startup/plain_startup_host.h"

namespace {

namespace fs = std::filesystem;

// Records what start-up asked of the windows; bank windows and files are the real ones unless
// a test says otherwise.
class RecordingHost : public PlainStartUpHost {
 public:
  void OpenCommandLineBank(const std::string& fileName, BankWindow* window) override {
    openedFiles.push_back(fileName);
    if (realCommandLine) StartUpHost::OpenCommandLineBank(fileName, window);
  }
  void LoadSnapshot(const std::string& fileName) override { snapshots.push_back(fileName); }
  void ShowTipOfTheDay() override { ++tips; }

  bool realCommandLine = false;
  std::vector<std::string> openedFiles;
  std::vector<std::string> snapshots;
  int tips = 0;
};

// Keeps the text of every error box.
class ErrorBoxInto : public ErrorBox {
 public:
  explicit ErrorBoxInto(std::vector<std::string>& texts) : texts_(texts) {}
  void Show(const std::string& text, const std::string&) override { texts_.push_back(text); }

 private:
  std::vector<std::string>& texts_;
};

class StartUpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("pw_startup_" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    SetProgramDirForTests(folder_.string());
    CommandLine({"pwapp"});
    auto dialog = std::make_unique<RecordingConfirmDialog>();
    confirm_ = dialog.get();
    previousDialog_ = SetConfirmDialog(std::move(dialog));
    previousProgress_ = SetProgressWindow(std::make_unique<RecordingProgressWindow>());
    previousFactory_ = SetBankWindowFactory(std::make_unique<PlainBankWindowFactory>());
    SetErrorBox(std::make_unique<ErrorBoxInto>(errorBoxes_));
    BankWindowTable.Clear();
    Application->Title = std::string(kProgramVersionText);
  }
  void TearDown() override {
    GlobalSettings.reset();
    BankTypes.reset();
    BankWindowTable.Clear();
    SetBankWindowFactory(std::move(previousFactory_));
    SetProgressWindow(std::move(previousProgress_));
    SetConfirmDialog(std::move(previousDialog_));
    SetErrorBox(nullptr);
    SetProgramDirForTests(std::nullopt);
    CommandLine({});
    fs::remove_all(folder_);
  }

  static void CommandLine(std::vector<const char*> args) {
    SetCommandLine(static_cast<int>(args.size()), args.data());
  }
  std::string InFolder(const std::string& name) const { return (folder_ / name).string(); }
  void WriteBankTypes(const std::string& name, const std::vector<std::string>& types) {
    TSLIST list;
    for (std::size_t i = 0; i < types.size(); ++i) AddBankType(MakeSampleBankType(types[i], int(i)), list);
    SaveBankTypes(InFolder(name), list);
  }
  void WriteSettings(const SettingsRecord& record) {
    std::ofstream(InFolder("PWINIT.INI"), std::ios::binary) << FormatSettingsFile(record);
  }
  static SettingsRecord Settings() {
    SettingsRecord r;
    r.VersionText = std::string(kProgramVersionText);
    return r;
  }

  fs::path folder_;
  RecordingConfirmDialog* confirm_ = nullptr;
  std::vector<std::string> errorBoxes_;

 private:
  std::unique_ptr<ConfirmDialog> previousDialog_;
  std::unique_ptr<ProgressWindow> previousProgress_;
  std::unique_ptr<BankWindowFactory> previousFactory_;
};

TEST_F(StartUpTest, WithoutBankTypeFilesTheErrorShowsAndShutDownStillWritesTheSettings) {
  RecordingHost host;
  StartUp(host);
  ASSERT_NE(GlobalSettings, nullptr);
  ASSERT_NE(BankTypes, nullptr);
  EXPECT_EQ(BankTypes->Count(), 0);
  const std::vector<ConfirmRequest> expected{
      {"Error", "Files pwuser.ini or pwpack.ini are missing ...", false, "Ok"}};
  EXPECT_EQ(confirm_->Requests, expected);
  EXPECT_EQ(host.tips, 0);
  EXPECT_EQ(Application->HelpFile, folder_.string() + "/ENGLISH.HLP");
  EXPECT_TRUE(ShutDown(host));
  EXPECT_EQ(GlobalSettings, nullptr);
  EXPECT_EQ(BankTypes, nullptr);
  const std::string written = ReadFileBytes(InFolder("PWINIT.INI")).value();
  EXPECT_EQ(written.substr(0, 18), std::string("\x11") + "Patchwright 1.3.0");
}

TEST_F(StartUpTest, UserAndPackTypesLoadAndThePackBecomesTheOldPack) {
  WriteBankTypes("PWUSER.INI", {"Alpha", "Beta"});
  WriteBankTypes("PWPACK.INI", {"Gamma"});
  const std::string pack = ReadFileBytes(InFolder("PWPACK.INI")).value();
  std::ofstream(InFolder("PWPACK.OLD")) << "older pack";
  RecordingHost host;
  StartUp(host);
  ASSERT_EQ(BankTypes->Count(), 3);
  EXPECT_EQ(BankTypes->Strings(2), "Gamma");
  EXPECT_TRUE(confirm_->Requests.empty());
  EXPECT_FALSE(FileExists(InFolder("PWPACK.INI")));
  EXPECT_EQ(ReadFileBytes(InFolder("PWPACK.OLD")).value(), pack);
  EXPECT_EQ(host.tips, 1) << "tips are on by default";
}

TEST_F(StartUpTest, DamagedPackShowsItsReportKeepsItsTypesAndKeepsItsName) {
  WriteBankTypes("PWPACK.INI", {"Gamma", "Delta"});
  const std::string whole = ReadFileBytes(InFolder("PWPACK.INI")).value();
  ASSERT_TRUE(ReplaceFileContents(InFolder("PWPACK.INI"), whole.substr(0, whole.size() - 20)));
  RecordingHost host;
  StartUp(host);
  EXPECT_EQ(BankTypes->Count(), 1) << "the type before the damage stays";
  ASSERT_EQ(confirm_->Requests.size(), 1u) << "one message: the report";
  EXPECT_EQ(confirm_->Requests[0].Caption, "Error");
  EXPECT_TRUE(FileExists(InFolder("PWPACK.INI")));
  EXPECT_FALSE(FileExists(InFolder("PWPACK.OLD")));
}

TEST_F(StartUpTest, StoredSettingsReachTheProgram) {
  WriteBankTypes("PWUSER.INI", {"Alpha"});
  SettingsRecord r = Settings();
  r.Language = 'F';
  r.ShowTips = 0;
  r.SnapshotFile = "/banks/all.snp";
  WriteSettings(r);
  RecordingHost host;
  StartUp(host);
  EXPECT_EQ(Application->HelpFile, folder_.string() + "/FRENCH.HLP");
  EXPECT_EQ(host.tips, 0);
  EXPECT_EQ(host.snapshots, std::vector<std::string>{"/banks/all.snp"});
  EXPECT_EQ(BankCascadeX, 10);
  EXPECT_EQ(BankCascadeY, 10);
}

TEST_F(StartUpTest, CommandLineFileOpensABankWindowAndNoSnapshot) {
  WriteBankTypes("PWUSER.INI", {"Alpha"});
  SettingsRecord r = Settings();
  r.SnapshotFile = "/banks/all.snp";
  WriteSettings(r);
  CommandLine({"pwapp", "/banks/one.bnk"});
  RecordingHost host;
  StartUp(host);
  EXPECT_EQ(host.openedFiles, std::vector<std::string>{"/banks/one.bnk"});
  EXPECT_TRUE(host.snapshots.empty());
  ASSERT_NE(GlobalSettings->CommandLineBank, nullptr);
  EXPECT_EQ(GlobalSettings->CommandLineBank, BankWindowTable[1]);
  EXPECT_TRUE(GlobalSettings->CommandLineBank->WindowShown());
  EXPECT_EQ(GlobalSettings->CommandLineBank->WindowLeft(), 10);
  EXPECT_EQ(GlobalSettings->CommandLineBank->WindowTop(), 10);
}

TEST_F(StartUpTest, CommandLineFileThatCannotBeOpenedLeavesStartUp) {
  WriteBankTypes("PWUSER.INI", {"Alpha"});
  CommandLine({"pwapp", InFolder("absent.bnk").c_str()});
  RecordingHost host;
  host.realCommandLine = true;
  EXPECT_THROW(StartUp(host), EFOpenError);
}

TEST_F(StartUpTest, ExitSavesTheSnapshotOnlyWithoutACommandLineBank) {
  WriteBankTypes("PWUSER.INI", {"Alpha"});
  for (bool fromCommandLine : {false, true}) {
    SCOPED_TRACE(fromCommandLine);
    RecordingHost host;
    StartUp(host);
    const std::string snapshot = InFolder("exit.snp");
    fs::remove(snapshot);
    GlobalSettings->SnapshotFile = snapshot;
    BankWindow* window = NewBankWindow();
    window->SetBankType(BankTypes->Objects(0));
    if (fromCommandLine) GlobalSettings->CommandLineBank = window;
    EXPECT_TRUE(CloseBankWindowsForExit());
    EXPECT_EQ(FileExists(snapshot), !fromCommandLine);
    EXPECT_EQ(GlobalSettings->BanksSaved, fromCommandLine ? 0 : 1);
    EXPECT_EQ(BankWindowTable[1], nullptr);
    ShutDown(host);
  }
}

TEST_F(StartUpTest, NewBankWindowsCascade) {
  ResetBankCascade();
  const std::pair<int, int> expected[] = {{10, 10},  {40, 20},  {70, 30},  {100, 40},  {130, 50}, {160, 60},
                                          {190, 70}, {220, 80}, {250, 90}, {280, 100}, {30, 30},  {60, 40}};
  for (const auto& [left, top] : expected) {
    BankWindow* window = NewBankWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->WindowLeft(), left);
    EXPECT_EQ(window->WindowTop(), top);
    CloseBankWindow(window);
  }
  for (int i = 0; i < 8; ++i) NewBankWindow();
  EXPECT_EQ(NewBankWindow(), nullptr) << "all eight slots in use";
}

TEST_F(StartUpTest, UnwritableSettingsFileIsReported) {
  RecordingHost host;
  StartUp(host);
  SetProgramDirForTests(InFolder("gone"));
  EXPECT_FALSE(ShutDown(host));
  ASSERT_EQ(errorBoxes_.size(), 1u);
  EXPECT_NE(errorBoxes_[0].find("PWINIT.INI"), std::string::npos);
  EXPECT_EQ(GlobalSettings, nullptr) << "shutdown goes on";
}

TEST(SystemMidiPorts, PortsKeepTheirDeviceUntilTheComponentsExist) {
  SystemMidiPorts ports;
  std::unique_ptr<MidiPort> port = ports.NewOutput();
  EXPECT_EQ(port->Device(), 0);
  port->SetDevice(4);
  EXPECT_EQ(port->Device(), 4);
}

}  // namespace
