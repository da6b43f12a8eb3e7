// LoadSettings and SaveSettings over a real file: the ports made for the devices present, the
// stored devices that are used or ignored, the window fields, and the atomic write.
#include "core/settings/settings_file.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "core/settings/bank_cascade.h"
#include "core/settings/settings_record.h"
#include "platform/os/files.h"

namespace {

// A port that only remembers its device number and counts its moves. Given a counter, it adds one
// to it on destruction, so a test can see when an owner lets the port go; the counter must outlive
// the port.
class FakePort : public MidiPort {
 public:
  explicit FakePort(int* destroyed = nullptr) : destroyed_(destroyed) {}
  ~FakePort() override {
    if (destroyed_) ++*destroyed_;
  }
  std::uint16_t Device() const override { return device_; }
  void SetDevice(std::uint16_t device) override {
    device_ = device;
    ++moves;
  }
  int moves = 0;

 private:
  std::uint16_t device_ = 0;
  int* destroyed_;
};

// Reports fixed device counts but hands out a port on every request, even with a count of 0. A
// port absent after a load is therefore the decision of LoadSettings, not of this class.
class FakePorts : public MidiPorts {
 public:
  FakePorts(unsigned outputs, unsigned inputs) : outputs_(outputs), inputs_(inputs) {}
  unsigned OutputDeviceCount() override { return outputs_; }
  unsigned InputDeviceCount() override { return inputs_; }
  std::unique_ptr<MidiPort> NewOutput() override { return std::make_unique<FakePort>(); }
  std::unique_ptr<MidiPort> NewInput() override { return std::make_unique<FakePort>(); }

 private:
  unsigned outputs_;
  unsigned inputs_;
};

class SettingsFileTest : public ::testing::Test {
 protected:
  // The process id keeps test processes running side by side in separate folders. LastBankTypeName
  // is a global that a load can fill, so a name left by an earlier test has to be emptied here.
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() / ("pw_settings_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_);
    path_ = (folder_ / "PWINIT.INI").string();
    LastBankTypeName.clear();
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  // Binary mode keeps the bytes as given. The temporary stream closes at the end of the statement,
  // so the file is complete before the caller loads it.
  void WriteFile(const std::string& bytes) { std::ofstream(path_, std::ios::binary) << bytes; }

  std::filesystem::path folder_;
  std::string path_;
};

// Both arguments are the stored form, device number plus 1, with 0 for none: an out of 3 names
// device 2.
SettingsRecord StoredRecord(std::uint8_t out, std::uint8_t in) {
  SettingsRecord r;
  r.VersionText = std::string(kProgramVersionText);
  r.OutDevice = out;
  r.InDevice = in;
  return r;
}

TEST_F(SettingsFileTest, MissingFileKeepsDefaultsAndMakesPortsOnDeviceZero) {
  TGLOBAL global;
  PlainSettingsWindows windows;
  // A marker set before the load: it survives only if a missing file leaves the window values
  // alone.
  windows.Values.MenuLeft = 77;
  FakePorts ports(2, 1);
  LoadSettings(path_, global, windows, ports);
  ASSERT_NE(global.OutPort(), nullptr);
  ASSERT_NE(global.InPort(), nullptr);
  EXPECT_EQ(global.OutDeviceIndex, 0);
  EXPECT_EQ(global.InDeviceIndex, 0);
  EXPECT_EQ(global.ShowTips, 1);
  EXPECT_EQ(global.UseSequence, 0);
  EXPECT_EQ(global.SnapshotFile, "");
  EXPECT_EQ(windows.Values.MenuLeft, 77) << "the designed position stays";
  EXPECT_FALSE(windows.Values.French);
}

TEST_F(SettingsFileTest, StoredDevicesAreUsedOnlyWhenTheyExist) {
  struct Case {
    const char* what;
    unsigned outputs, inputs;
    std::uint8_t outByte, inByte;
    bool outPort, inPort;
    std::uint16_t outIndex, inIndex;
  };
  // In the first case, stored 3 and 2 become indexes 2 and 1. In the second, stored 3 would be
  // index 2, but two devices only give 0 and 1, so the index stays 0 and the port is still made.
  const Case cases[] = {
      {"both stored devices present", 3, 2, 3, 2, true, true, 2, 1},
      {"output 3 with 2 devices is ignored", 2, 2, 3, 1, true, true, 0, 0},
      {"0 means none stored", 2, 2, 0, 0, true, true, 0, 0},
      {"no devices: no ports, indexes stay 0", 0, 0, 2, 2, false, false, 0, 0},
      {"input stored but no input device", 2, 0, 2, 1, true, false, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteFile(FormatSettingsFile(StoredRecord(c.outByte, c.inByte)));
    TGLOBAL global;
    PlainSettingsWindows windows;
    FakePorts ports(c.outputs, c.inputs);
    LoadSettings(path_, global, windows, ports);
    EXPECT_EQ(global.OutPort() != nullptr, c.outPort);
    EXPECT_EQ(global.InPort() != nullptr, c.inPort);
    EXPECT_EQ(global.OutDeviceIndex, c.outIndex);
    EXPECT_EQ(global.InDeviceIndex, c.inIndex);
  }
}

// The two directions differ: without a port, output index 0 is still stored as 0 + 1 = 1, while
// the input is stored as 0. On reading, output 1 is ignored because no device exists, so the index
// is 0 again and a second save gives the same bytes.
TEST_F(SettingsFileTest, WithoutDevicesTheFileStoresOutputOneAndInputNone) {
  TGLOBAL global;
  PlainSettingsWindows windows;
  FakePorts none(0, 0);
  LoadSettings(path_, global, windows, none);
  ASSERT_TRUE(SaveSettings(path_, global, windows, std::string(kProgramVersionText)));
  const std::string bytes = ReadFileBytes(path_).value();
  // The version text takes offsets 0 to 17, a count byte and 17 characters, so the device bytes
  // follow at 18 and 19.
  EXPECT_EQ(bytes[18], 1);
  EXPECT_EQ(bytes[19], 0);
  TGLOBAL again;
  LoadSettings(path_, again, windows, none);
  EXPECT_EQ(again.OutDeviceIndex, 0);
  EXPECT_EQ(again.InDeviceIndex, 0);
  ASSERT_TRUE(SaveSettings(path_, again, windows, std::string(kProgramVersionText)));
  EXPECT_EQ(ReadFileBytes(path_).value(), bytes) << "reading back changes nothing";
}

TEST_F(SettingsFileTest, OnlyTheLetterFSelectsFrench) {
  const struct {
    std::uint8_t stored;
    bool french;
  } cases[] = {{'F', true}, {'E', false}, {'f', false}, {0, false}, {'X', false}};
  for (const auto& c : cases) {
    SettingsRecord r = StoredRecord(0, 0);
    r.Language = c.stored;
    WriteFile(FormatSettingsFile(r));
    TGLOBAL global;
    PlainSettingsWindows windows;
    // Starts from the opposite of the expected answer, so the check passes only if the load really
    // sets the field, to false as well as to true.
    windows.Values.French = !c.french;
    FakePorts ports(0, 0);
    LoadSettings(path_, global, windows, ports);
    EXPECT_EQ(windows.Values.French, c.french) << int(c.stored);
  }
}

TEST_F(SettingsFileTest, RoundTripKeepsEverySetting) {
  TGLOBAL global;
  PlainSettingsWindows windows;
  FakePorts ports(4, 3);
  LoadSettings(path_, global, windows, ports);
  // Port and index are set together, so that they agree whichever of them the save reads. Devices
  // 3 and 2 are the highest that 4 outputs and 3 inputs allow, so the later load still accepts
  // them.
  global.OutPort()->SetDevice(3);
  global.InPort()->SetDevice(2);
  global.OutDeviceIndex = 3;
  global.InDeviceIndex = 2;
  global.SnapshotFile = "/home/me/banks.snp";
  global.UseSequence = 1;
  global.Sequence.Events = {{0, 0x92, 64, 90}, {250, 0x82, 64, 0}};
  global.ShowTips = 0;
  windows.Values = {-5, 600, true, 12, 400, "Prophet", 1, 0};
  ASSERT_TRUE(SaveSettings(path_, global, windows, std::string(kProgramVersionText)));

  // Fresh objects, so the values compared below come from the file and not from the objects that
  // were saved.
  TGLOBAL read;
  PlainSettingsWindows readWindows;
  LoadSettings(path_, read, readWindows, ports);
  EXPECT_EQ(read.OutDeviceIndex, 3);
  EXPECT_EQ(read.InDeviceIndex, 2);
  EXPECT_EQ(read.SnapshotFile, global.SnapshotFile);
  EXPECT_EQ(read.UseSequence, 1);
  EXPECT_EQ(read.Sequence, global.Sequence);
  EXPECT_EQ(read.ShowTips, 0);
  WindowSettings expected = windows.Values;
  expected.LastBankType = readWindows.Values.LastBankType;  // read into LastBankTypeName instead
  EXPECT_EQ(readWindows.Values, expected);
  EXPECT_EQ(LastBankTypeName, "Prophet");
}

TEST_F(SettingsFileTest, FailedWriteKeepsThePreviousFile) {
  WriteFile("previous");
  TGLOBAL global;
  PlainSettingsWindows windows;
  EXPECT_FALSE(SaveSettings((folder_ / "missing" / "PWINIT.INI").string(), global, windows, "v"));
  // Only the folder loses its write permission; the file itself stays writable. Overwriting it in
  // place would still work, so a refused save shows that writing needs a new entry in the folder.
  std::filesystem::permissions(folder_,
                               std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  const bool written = SaveSettings(path_, global, windows, "v");
  // Restored before the checks, because TearDown can't remove the file from a folder without write
  // permission.
  std::filesystem::permissions(folder_, std::filesystem::perms::owner_all);
  if (::geteuid() != 0) {  // root writes into any folder
    EXPECT_FALSE(written);
  }
  // Where the write did succeed, as it can for root, the old content is rightly gone and there is
  // nothing to compare.
  if (!written) {
    EXPECT_EQ(ReadFileBytes(path_).value(), "previous");
  }
}

TEST(TGlobal, OwnsItsPortsAndDestroysTheReplacedOne) {
  // Declared outside the block because the ports still write to it while the settings object is
  // being destroyed.
  int destroyed = 0;
  {
    TGLOBAL global;
    auto first = std::make_unique<FakePort>(&destroyed);
    FakePort* raw = first.get();
    global.SetMidiOut(std::move(first));
    // For this call two owners hold the same port. SetMidiOut has to recognise its current port
    // and release the incoming pointer without deleting it, or the port would be destroyed here
    // and again later.
    global.SetMidiOut(std::unique_ptr<MidiPort>(raw));  // the current port again: nothing happens
    EXPECT_EQ(destroyed, 0);
    EXPECT_EQ(global.OutPort(), raw);
    global.SetMidiOut(std::make_unique<FakePort>(&destroyed));
    EXPECT_EQ(destroyed, 1);
    global.SetMidiIn(std::make_unique<FakePort>(&destroyed));
    EXPECT_EQ(global.DesignMode, 0);
    global.SetDesignMode(0);
  }
  // One replaced output port, then the current output and the input when the block ends: 1 + 2 =
  // 3.
  EXPECT_EQ(destroyed, 3) << "both ports go with the settings object";
}

TEST(BankCascade, StartsAtTheStep) {
  // The cascade position is global state, so the reset has to come before the values are checked.
  ResetBankCascade();
  EXPECT_EQ(BankCascadeStep, 10);
  EXPECT_EQ(BankCascadeLimit, 100);
  EXPECT_EQ(BankCascadeX, 10);
  EXPECT_EQ(BankCascadeY, 10);
}

}  // namespace
