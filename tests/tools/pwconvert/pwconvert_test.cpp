// pwconvert: its command line, the import of real dumps into bank files and their export back to
// the very bytes the instruments sent, and a clear message with a failing exit status whenever
// something cannot be done.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/bankfile/bank_files.h"
#include "core/banktype/TSLIST.h"
#include "core/banktype/banktype_file.h"
#include "core/sounds/sound_list.h"
#include "core/sounds/sound_names.h"
#include "tests/core/codec/test_bytes.h"
#include "tests/core/import/instrument_types.h"
#include "tools/pwconvert/convert_arguments.h"
#include "tools/pwconvert/convert_commands.h"

namespace fs = std::filesystem;

namespace {

// A folder of its own with a bank-type file of the instrument types, removed afterwards.
class Workspace {
 public:
  Workspace() {
    Folder = fs::temp_directory_path() /
             ("pw-convert-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(Folder);
    TSLIST types;
    for (auto make :
         {MakeProphet08Type, MakeKorgM1Type, MakeDx7Type, MakeD50Type, MakeJx8pType, MakeDw8000Type})
      types.Add(make());
    TypesFile = Path("instruments.ini");
    SaveBankTypes(TypesFile, types);
  }
  ~Workspace() {
    std::error_code ignored;
    fs::remove_all(Folder, ignored);
  }
  std::string Path(const std::string& name) const { return (Folder / name).string(); }

  fs::path Folder;
  std::string TypesFile;
};

ConvertArguments Arguments(const std::vector<std::string>& args) {
  const ParsedArguments parsed = ParseConvertArguments(args);
  if (!parsed.Arguments) throw std::logic_error(parsed.Error);
  return *parsed.Arguments;
}

std::string Convert(const std::vector<std::string>& args) {
  std::ostringstream out;
  std::ostringstream messages;
  RunConvertCommand(Arguments(args), out, messages);
  return out.str();
}

TEST(PwConvert, CommandLines) {
  struct Case {
    std::vector<std::string> Args;
    const char* Error;
  } cases[] = {
      {{"import", "a.syx", "a.bnk", "--type", "T", "--format", "F"}, ""},
      {{"import", "a.syx", "--type", "T", "--format", "F", "--list"}, ""},
      {{"export", "a.bnk", "a.mid", "--midi", "--types", "x.ini"}, ""},
      {{"types"}, ""},
      {{}, "no command given"},
      {{"convert"}, "unknown command convert"},
      {{"import", "a.syx", "a.bnk", "--type", "T"}, "import needs --type and --format"},
      {{"import", "a.syx", "--type", "T", "--format", "F"}, "import needs a bank file to write, or --list"},
      {{"import", "--type", "T", "--format", "F"},
       "import takes a foreign file and, optionally, a bank file"},
      {{"export", "a.bnk"}, "export takes a bank file and an output file"},
      {{"types", "x"}, "types takes no file"},
      {{"types", "--types"}, "--types needs a value"},
      {{"types", "--verbose"}, "unknown option --verbose"},
  };
  for (const Case& c : cases) {
    const ParsedArguments parsed = ParseConvertArguments(c.Args);
    EXPECT_EQ(parsed.Error, c.Error) << testing::PrintToString(c.Args);
    EXPECT_EQ(parsed.Arguments.has_value(), std::string(c.Error).empty());
  }
}

// Imported into a bank file and exported again, a dump that the bank type describes whole comes
// back byte for byte: messages, addresses, packing and checksums.
TEST(PwConvert, RealDumpsComeBackByteForByte) {
  const Workspace work;
  struct Case {
    const char* File;
    const char* Type;
    const char* Format;
    int Slot;
    const char* Name;
  } cases[] = {
      {"yamaha-dx7-rom2b.syx", "Yamaha DX7 32 Voices", "SysEx File", 31, "EXPLOSION "},
      {"roland-d50-testbank.syx", "Roland D-50 Patches", "SysEx File", 6, "D-50 Voices       "},
      {"dsi-prophet08-programs.syx", "DSI Prophet '08", "SysEx File", 1, "Tom Sawyer      "},
  };
  for (const Case& c : cases) {
    const std::string bank = work.Path(std::string(c.File) + ".bnk");
    const std::string exported = work.Path(std::string(c.File) + ".out.syx");
    Convert({"import", SysExFixture(c.File), bank, "--types", work.TypesFile, "--type", c.Type, "--format",
             c.Format});
    const BankReadResult read = ReadBankFile(bank, BankReadFlags{}, nullptr);
    ASSERT_NE(read.List, nullptr) << c.File;
    EXPECT_EQ(read.BankName, fs::path(c.File).stem().string().substr(0, 20));
    const SoundNode* node = SoundAt(read.List, c.Slot);
    ASSERT_NE(node, nullptr) << c.File;
    EXPECT_EQ(GetSoundName(*node), c.Name) << c.File;

    Convert({"export", bank, exported, "--types", work.TypesFile});
    EXPECT_EQ(ReadFileBytes(exported), ReadFileBytes(SysExFixture(c.File))) << c.File;
  }
}

TEST(PwConvert, ListsImportedNamesAndTypes) {
  const Workspace work;
  const std::string names = Convert({"import", SysExFixture("korg-m1-programs.syx"), "--list", "--types",
                                     work.TypesFile, "--type", "Korg M1 Programs", "--format", "SysEx File"});
  EXPECT_EQ(names.substr(0, names.find('\n', names.find('\n') + 1) + 1), "0\tUniverse  \n1\tPiano 16' \n");
  const std::string types = Convert({"types", "--types", work.TypesFile});
  EXPECT_NE(types.find("Roland JX-8P Tones\n\tSysEx File\n\tRaw SysEx File\n"), std::string::npos);
}

TEST(PwConvert, ExportsAMidiFile) {
  const Workspace work;
  const std::string bank = work.Path("dx7.bnk");
  const std::string midi = work.Path("dx7.mid");
  Convert({"import", SysExFixture("yamaha-dx7-rom2b.syx"), bank, "--types", work.TypesFile, "--type",
           "Yamaha DX7 32 Voices", "--format", "SysEx File", "--name", "ROM 2B"});
  EXPECT_EQ(ReadBankFile(bank, BankReadFlags{}, nullptr).BankName, "ROM 2B");
  Convert({"export", bank, midi, "--types", work.TypesFile});
  const Bytes file = ReadFileBytes(midi);
  ASSERT_GT(file.size(), 4104u);
  EXPECT_EQ(Bytes(file.begin(), file.begin() + 4), HexBytes("4D 54 68 64"));
  const Bytes dump = ReadFileBytes(SysExFixture("yamaha-dx7-rom2b.syx"));
  // In the track the F0 is followed by the message's length before the rest of its bytes.
  EXPECT_NE(std::search(file.begin(), file.end(), dump.begin() + 1, dump.end()), file.end());
}

TEST(PwConvert, FailuresSayWhat) {
  const Workspace work;
  const std::string dx7 = SysExFixture("yamaha-dx7-rom2b.syx");
  const std::string types = work.TypesFile;
  struct Case {
    std::vector<std::string> Args;
    const char* Message;
  } cases[] = {
      {{"types", "--types", work.Path("none.ini")}, "cannot find the bank-type file "},
      {{"import", dx7, "--list", "--types", types, "--type", "DX9", "--format", "SysEx File"},
       "no bank type \"DX9\"; the bank types are:\n  DSI Prophet '08\n"},
      {{"import", dx7, "--list", "--types", types, "--type", "Yamaha DX7 32 Voices", "--format", "Midi"},
       "bank type \"Yamaha DX7 32 Voices\" has no import format \"Midi\"; its formats are:\n  SysEx File\n  "
       "Voice Data"},
      {{"import", work.Path("none.syx"), "--list", "--types", types, "--type", "Korg M1 Programs", "--format",
        "SysEx File"},
       "none.syx"},
      {{"import", dx7, "--list", "--types", types, "--type", "Korg M1 Programs", "--format", "SysEx File"},
       "nothing imported from "},
      {{"export", work.Path("none.bnk"), work.Path("x.syx"), "--types", types}, "none.bnk"},
  };
  for (const Case& c : cases) {
    try {
      Convert(c.Args);
      ADD_FAILURE() << c.Message;
    } catch (const std::exception& e) {
      EXPECT_NE(std::string(e.what()).find(c.Message), std::string::npos) << e.what();
    }
  }
}

// The M1 dump is smaller than the DX7 format requires: the warning is printed, and the import
// goes on only when the command line says so.
TEST(PwConvert, SizeWarningIsAnsweredByTheCommandLine) {
  const Workspace work;
  const std::vector<std::string> args{"import",
                                      SysExFixture("roland-jx8p-bank.syx"),
                                      "--list",
                                      "--types",
                                      work.TypesFile,
                                      "--type",
                                      "Yamaha DX7 32 Voices",
                                      "--format",
                                      "Voice Data"};
  std::ostringstream out, messages;
  EXPECT_THROW(RunConvertCommand(Arguments(args), out, messages), ConvertError);
  EXPECT_EQ(messages.str(), "Error: File size = 2496 but format needs 4104 bytes !!! (cancelled)\n");
}

int RunTool(const std::string& arguments) {
  const char* binDir = std::getenv("PW_BIN_DIR");
  const std::string command =
      std::string(binDir ? binDir : ".") + "/pwconvert " + arguments + " 2>/dev/null >/dev/null";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(PwConvert, ExitStatus) {
  const Workspace work;
  EXPECT_EQ(RunTool("types --types '" + work.TypesFile + "'"), 0);
  EXPECT_EQ(RunTool("import"), 2);
  EXPECT_EQ(RunTool("types --types '" + work.Path("none.ini") + "'"), 1);
  EXPECT_EQ(RunTool("import '" + SysExFixture("yamaha-dx7-rom2b.syx") + "' --list --types '" +
                    work.TypesFile + "' --type 'Korg M1 Programs' --format 'SysEx File'"),
            1);
}

// The shipped bank-type file is pwconvert's default.
TEST(PwConvert, ShippedBankTypesByDefault) {
  const char* binDir = std::getenv("PW_BIN_DIR");
  if (!fs::exists(std::string(binDir ? binDir : ".") + "/PWUSER.INI"))
    GTEST_SKIP() << "no shipped bank-type file";
  EXPECT_EQ(RunTool("import '" + SysExFixture("roland-jx8p-bank.syx") +
                    "' --list --type 'Roland JX-8P tones' --format 'JX-8P tone SysEx file'"),
            0);
}

// A library holds sounds of other types: it is refused by its own type, even when its first slot
// holds a sound of a type that could be exported.
TEST(PwConvert, ALibraryIsRefusedByItsOwnType) {
  const Workspace work;
  TSLIST types;
  types.Add(MakeDx7Type());
  std::unique_ptr<TSET> library = MakeDx7Type();
  library->Name = "Library";
  library->IsLibrary = 1;
  types.Add(std::move(library));
  const std::string typesFile = work.Path("library.ini");
  SaveBankTypes(typesFile, types);
  const TSET& libraryType = *FindBankType("Library", types);
  const TSET& dx7 = *FindBankType("Yamaha DX7 32 Voices", types);
  SoundList list = NewSoundList(libraryType);
  list->BankType = &dx7;
  list->Data.assign(static_cast<std::size_t>(dx7.SoundSize), 0x11);
  list->Empty = 0;
  const std::string bank = work.Path("library.lib");
  ASSERT_TRUE(SaveBankFile(bank, "My library", libraryType, list.get(), nullptr));
  try {
    Convert({"export", bank, work.Path("library.syx"), "--types", typesFile});
    ADD_FAILURE() << "a library was exported";
  } catch (const ConvertError& error) {
    EXPECT_EQ(std::string(error.what()), bank + " is a library; only banks can be exported");
  }
  EXPECT_FALSE(fs::exists(work.Path("library.syx")));
}

// An output that is one of the command's inputs, by whatever path, is refused before anything is
// read, and the input stays as it was.
TEST(PwConvert, AnOutputThatIsAnInputIsRefused) {
  const Workspace work;
  const std::string foreign = work.Path("dump.syx");
  std::ofstream(foreign, std::ios::binary).write("\xF0\x43\x00\xF7", 4);
  fs::create_symlink("dump.syx", work.Path("link.syx"));
  const std::string types = work.TypesFile;
  const std::string viaDot = (work.Folder / "." / "instruments.ini").string();
  const std::vector<std::vector<std::string>> commands = {
      {"import", foreign, foreign, "--types", types, "--type", "Yamaha DX7 32 Voices", "--format",
       "SysEx File"},
      {"import", foreign, work.Path("link.syx"), "--types", types, "--type", "T", "--format", "F"},
      {"import", foreign, viaDot, "--types", types, "--type", "T", "--format", "F"},
      {"export", foreign, foreign, "--types", types},
      {"export", foreign, viaDot, "--types", types},
  };
  const Bytes typeBytes = ReadFileBytes(types);
  for (const std::vector<std::string>& command : commands) {
    try {
      Convert(command);
      ADD_FAILURE() << testing::PrintToString(command) << " accepted";
    } catch (const ConvertError& error) {
      EXPECT_NE(std::string(error.what()).find("is the input file"), std::string::npos) << error.what();
    }
  }
  EXPECT_EQ(ReadFileBytes(foreign), HexBytes("F0 43 00 F7"));
  EXPECT_EQ(ReadFileBytes(types), typeBytes);
}

}  // namespace
