// Real dumps imported into a bank window through each shipped import format, and the window's
// exports read back by python3-mido and compared with pwconvert's for the same bank.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>

#include "core/bankfile/bank_files.h"
#include "core/banktype/TSET.h"
#include "core/banktype/TSLIST.h"
#include "core/common/progress.h"
#include "core/sounds/sound_list.h"
#include "core/sounds/sound_names.h"
#include "tests/app/bank/bank_commands_support.h"

namespace {

using namespace banktest;
using BankImportExportTest = BankCommandsFixture;

// The output of a command, or "" when it failed.
std::string Output(const std::string& command) {
  std::string out;
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  if (!pipe) return out;
  char buffer[4096];
  for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe.get())) > 0;) out.append(buffer, n);
  return out;
}

std::string Python() {
  return std::ifstream("/usr/bin/python3") ? "/usr/bin/python3" : "python3";
}

bool Contains(const Bytes& whole, const Bytes& part) {
  return std::search(whole.begin(), whole.end(), part.begin(), part.end()) != whole.end();
}

// Counts and names come from the instruments' own dumps; the SysEx export gives back the bank's
// messages byte for byte (the M1 file has a librarian's header before its one message).
TEST_F(BankImportExportTest, RealDumpsComeInThroughEachShippedFormatAndGoBackOut) {
  struct Case {
    const char* File;
    const char* Type;
    const char* Format;
    int Sounds;
    int Slot;
    const char* Name;
  } cases[] = {
      {"dsi-prophet08-programs.syx", "DSI Prophet '08 programs", "Prophet '08 program SysEx file", 256, 1,
       "Tom Sawyer      "},
      {"korg-dw8000-bank-a.syx", "Korg DW-8000 programs", "DW-8000 program SysEx file", 64, 0, "No Name"},
      {"korg-m1-programs.syx", "Korg M1 programs", "M1 all-program SysEx file", 100, 0, "Universe  "},
      {"roland-d50-testbank.syx", "Roland D-50 patches", "D-50 DT1 SysEx file", 64, 2, "Jazz Guitar Duo   "},
      {"roland-jx8p-bank.syx", "Roland JX-8P tones", "JX-8P tone SysEx file", 32, 0, " PIANO 1  "},
      {"yamaha-dx7-rom2b.syx", "Yamaha DX7 32 voices", "DX7 32-voice SysEx file", 32, 0, "SYN-LEAD 2"},
  };
  for (const Case& c : cases) {
    TSET* type = Shipped(c.Type);
    ASSERT_NE(type, nullptr) << c.Type;
    TFBank* bank = Imported(type, c.Format, SysExFixture(c.File));
    EXPECT_EQ(Services().modal->Shown().back(), "FImport");
    ASSERT_EQ(SoundsIn(bank->SoundList.get()), c.Sounds) << c.File;
    EXPECT_EQ(GetSoundName(*SoundAt(bank->SoundList, c.Slot)), c.Name) << c.File;
    EXPECT_EQ(bank->Modified, 1);
    EXPECT_FALSE(bank->BankName().empty()) << "an unnamed bank gets a new name";
    EXPECT_FALSE(bank->NamesVisible()) << "the grid shows the imported bank";
    EXPECT_FALSE(FMessage().Visible());

    const std::string out = Files.File(std::string(c.File) + ".out.syx");
    Choose(out);
    bank->AsSysExfile1Click(nullptr);
    EXPECT_EQ(LastDialog().title, "Save as SysEx file ...");
    const Bytes exported = FileBytes(out);
    ASSERT_FALSE(exported.empty()) << c.File;
    EXPECT_TRUE(Contains(FileBytes(SysExFixture(c.File)), exported)) << c.File;
    if (std::string(c.File) != "korg-m1-programs.syx") {
      EXPECT_EQ(exported, FileBytes(SysExFixture(c.File))) << c.File;
    }
    bank->Modified = 0;
    bank->Close();
  }
}

// The raw format keeps the message data whatever its header, cut into the type's 512-byte sounds.
TEST_F(BankImportExportTest, TheRawFormatKeepsTheMessageData) {
  const Bytes dump = FileBytes(SysExFixture("yamaha-dx7-rom2b.syx"));
  TFBank* bank = Imported(Shipped("Raw SysEx"), "Raw SysEx File", SysExFixture("yamaha-dx7-rom2b.syx"));
  EXPECT_EQ(SoundsIn(bank->SoundList.get()), 8);
  EXPECT_EQ(SoundAt(bank->SoundList, 0)->Data, Bytes(dump.begin() + 1, dump.begin() + 513));
  EXPECT_EQ(SoundAt(bank->SoundList, 7)->Data, Bytes(dump.begin() + 1 + 7 * 512, dump.begin() + 1 + 8 * 512));
}

TEST_F(BankImportExportTest, AnImportThatYieldsNothingLeavesTheBank) {
  TSET* dx7 = Shipped("Yamaha DX7 32 voices");
  TFBank* bank = Imported(dx7, "DX7 32-voice SysEx file", SysExFixture("yamaha-dx7-rom2b.syx"));
  bank->Modified = 0;
  const SoundNode* before = bank->SoundList.get();
  AnswerImport(0, SysExFixture("roland-jx8p-bank.syx"));
  bank->ImportClick(nullptr);
  EXPECT_EQ(bank->SoundList.get(), before);
  EXPECT_EQ(SoundsIn(bank->SoundList.get()), 32);
  EXPECT_EQ(bank->Modified, 0);
  EXPECT_FALSE(FMessage().Visible());
}

// Each MessageOptions bit adds its messages to its kind of file only; mido reads the window's
// files, and pwconvert writes the same bytes for the same bank.
TEST_F(BankImportExportTest, ExportsFollowEachMessageOptionsBit) {
  const auto withExtras = [](TSET& t, std::uint8_t options) {
    t.PreambleTemplate = "F07D01F7";
    t.BeforeSoundTemplate = "F07D02F7";
    t.BankTrailerTemplate = "F07D04F7";
    t.MessageOptions = options;
  };
  TSET* jx = Shipped("Roland JX-8P tones");
  TFBank* bank = Imported(jx, "JX-8P tone SysEx file", SysExFixture("roland-jx8p-bank.syx"));
  const std::string bankFile = Files.File("jx.bnk");
  ASSERT_TRUE(SaveBankFile(bankFile, "JX", *jx, bank->SoundList.get(), nullptr));
  TSLIST types;
  ASSERT_GT(LoadBankTypes(BinFile("PWUSER.INI"), types).Added, 0);
  const std::string typesFile = Files.File("types.ini");

  struct Case {
    int Bit;
    int Messages;
    const char* First;  // the first two bytes after F0 of the first, second and last messages
    const char* Second;
    const char* Last;
  } cases[] = {
      {0, 33, "7d01", "4135", "4135"}, {1, 64, "7d02", "4135", "4135"}, {2, 64, "4135", "4134", "4134"},
      {3, 33, "4135", "4135", "7d04"}, {4, 33, "7d01", "4135", "4135"}, {5, 64, "7d02", "4135", "4135"},
      {6, 64, "4135", "4134", "4134"}, {7, 33, "4135", "4135", "7d04"},
  };
  for (const Case& c : cases) {
    const bool midi = c.Bit < 4;
    withExtras(*jx, static_cast<std::uint8_t>(1u << c.Bit));
    withExtras(*FindBankType(jx->Name, types), static_cast<std::uint8_t>(1u << c.Bit));
    SaveBankTypes(typesFile, types);
    const std::string ours = Files.File("ours" + std::to_string(c.Bit) + (midi ? ".mid" : ".syx"));
    const std::string theirs = Files.File("theirs" + std::to_string(c.Bit) + (midi ? ".mid" : ".syx"));
    Choose(ours);
    if (midi)
      bank->AsMidifile1Click(nullptr);
    else
      bank->AsSysExfile1Click(nullptr);
    const int status = std::system(("'" + BinFile("pwconvert") + "' export '" + bankFile + "' '" + theirs +
                                    "' --types '" + typesFile + "' " + (midi ? "--midi" : "--sysex"))
                                       .c_str());
    ASSERT_EQ(status, 0) << c.Bit;
    EXPECT_EQ(FileBytes(ours), FileBytes(theirs)) << "bit " << c.Bit;

    const std::string script =
        "import mido,sys\n"
        "p=sys.argv[1]\n"
        "m=[x for t in mido.MidiFile(p).tracks for x in t if x.type=='sysex'] if p.endswith('.mid') "
        "else mido.read_syx_file(p)\n"
        "h=lambda x: bytes(x.data[:2]).hex()\n"
        "print(len(m), h(m[0]), h(m[1]), h(m[-1]))\n";
    const std::string read = Output(Python() + " -c \"" + script + "\" '" + ours + "'");
    std::ostringstream expected;
    expected << c.Messages << ' ' << c.First << ' ' << c.Second << ' ' << c.Last << '\n';
    EXPECT_EQ(read, expected.str()) << "bit " << c.Bit << " (needs python3-mido)";
  }
}

}  // namespace
