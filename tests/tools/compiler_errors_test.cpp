// The compiler refuses what the program's reader would refuse, or what the file cannot carry, and
// names the source line.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/banktype/banktype_version.h"
#include "tools/pwbtc/bank_type_compiler.h"

namespace {

// A bank type the reader takes; the cases below add or change one line.
const std::string kGood =
    "[banktype]\n"         // line 1
    "Name = Good\n"        // line 2
    "SoundSize = 2\n"      // line 3
    "SoundsPerBank = 4\n"  // line 4
    "DataFormat = 1\n"     // line 5
    "ChecksumType = 1\n"   // line 6
    "param = a 0 127 0 7\n"
    "param = b 0 127 0 7\n";  // line 8

struct ErrorCase {
  const char* what;
  std::string source;
  std::string version;
  int line;
  std::string message;  // a part of the error text
};

const std::string k130(kBankTypeVersion130);
const std::string k10(kBankTypeVersion10);

const ErrorCase kCases[] = {
    {"unknown field", kGood + "SoundSise = 3\n", k130, 9, "unknown bank-type field 'SoundSise'"},
    {"not a number", kGood + "PanelRows = many\n", k130, 9, "'many' is not a number"},
    {"number outside the field", kGood + "PanelRows = 256\n", k130, 9, "outside 0..255"},
    {"field set twice", kGood + "SoundSize = 3\n", k130, 9, "already set at line 3"},
    {"extension too long", kGood + "FileExtension = SYSX\n", k130, 9, "at most 3 characters"},
    {"bit count outside 1..8", kGood + "param = c 0 511 0 9\n", k130, 9, "bit count 9"},
    {"range above the bit count", kGood + "param = c 0 300 0 8\n", k130, 9, "does not fit 8 bits"},
    {"list of the wrong length", kGood + "GroupCount = 1 2\n", k130, 9, "needs 4 numbers"},
    {"field outside a block", "Name = x\n" + kGood, k130, 1, "inside a [banktype] block"},
    {"unknown section", kGood + "[banktypes]\n", k130, 9, "unknown section"},
    {"reader: sound bigger than its parameters",
     "[banktype]\nName = Short\nSoundSize = 3\nSoundsPerBank = 1\n"
     "DataFormat = 1\nChecksumType = 1\nparam = a 0 1 0 1\n",
     k130, 1, "1 parameter definitions for a sound of 3 bytes"},
    {"reader: data format",
     "[banktype]\nName = F\nSoundSize = 1\nSoundsPerBank = 1\nDataFormat = 15\n"
     "ChecksumType = 1\nparam = a 0 1 0 1\n",
     k130, 1, "DataFormat 15 is outside 1..14"},
    {"reader: name outside the sound", kGood + "NameOffset = 1\nNameLength = 2\n", k130, 1,
     "does not lie inside"},
    {"no name", "[banktype]\nSoundSize = 1\n", k130, 1, "has no Name"},
    {"same name twice", kGood + "[banktype]\nName = GOOD\n", k130, 10, "already defined at"},
    {"version drops a field", kGood + "NameCase = 2\n", k10, 9, "NameCase does not survive the file"},
    {"version drops virtual field 3", kGood + "virtual = v 0 0 1 0:1:0 1:1:0 1:1:1\n", k10, 9,
     "virtual parameter 0 does not survive"},
    {"version drops import tail", kGood + "[import F]\nCollapseF0 = 1\n", k10, 10,
     "import format 1 CollapseF0 does not survive"},
    {"layout with an unknown class",
     kGood + "[layout]\nobject E: TFEditor\n  object X: TMYKNOB\n  end\nend\n", k130, 10,
     "'TMYKNOB' is not a class"},
    {"layout root not an editor", kGood + "[layout]\nobject E: TMYEDIT\nend\n", k130, 10,
     "must be a TFEditor"},
    {"layout syntax", kGood + "[layout]\nobject E: TFEditor\n  Caption = 'open\nend\n", k130, 11, "line 11"},
    {"layout without its end", kGood + "[layout]\nobject E: TFEditor\n  Left = 1\n", k130, 9, "final 'end'"},
    // What the program would refuse only later, when it sends, receives or exports.
    {"template with a blank", kGood + "SoundTemplate = F041 dF7\n", k130, 9,
     "holds ' ' at position 5, which is neither a hex digit nor one of the placeholders"},
    {"template with another letter", kGood + "BankRequestTemplate = F041xF7\n", k130, 9, "holds 'x'"},
    {"template of an odd digit count", kGood + "SoundTemplate = F0410dF7\n", k130, 9,
     "the SysEx messages cannot be built: Bad SysEx"},
    {"virtual field outside the sound", kGood + "virtual = v 0 0 1 1:1:0 2:1:0\n", k130, 9,
     "virtual field 2 lies at byte 2, outside the sound of 2 bytes"},
    // Messages quote at most 60 characters, and name what no editor shows.
    {"long unknown field", kGood + std::string(200, 'x') + " = 1\n", k130, 9,
     "unknown bank-type field '" + std::string(60, 'x') + "...'"},
    {"NUL byte", kGood + std::string("PanelRows = 1\0 2\n", 18), k130, 9,
     "the line holds a NUL byte at column 14"},
    {"byte-order mark", "\xEF\xBB\xBF" + kGood, k130, 1, "starts with a byte-order mark"},
};

TEST(CompilerErrors, NameTheSourceLine) {
  for (const ErrorCase& c : kCases) {
    try {
      std::vector<SourceBankType> types = ParseBankTypeSource(c.source, "src.pwbt");
      CompileBankTypes(types, c.version);
      ADD_FAILURE() << c.what << ": accepted";
    } catch (const CompileError& error) {
      EXPECT_EQ(error.Where.line, c.line) << c.what << ": " << error.what();
      EXPECT_EQ(error.Where.file, "src.pwbt") << c.what;
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos)
          << c.what << ": " << error.what();
      EXPECT_EQ(std::string(error.what()).rfind("src.pwbt:" + std::to_string(c.line) + ": ", 0), 0u)
          << error.what();
    }
  }
}

TEST(CompilerErrors, GoodSourceCompiles) {
  std::vector<SourceBankType> types = ParseBankTypeSource(kGood, "src.pwbt");
  EXPECT_FALSE(CompileBankTypes(types, k130).empty());
}

// Files the compiler cannot use, refused before anything is written.
TEST(CompilerErrors, SourcesThatGiveNoFileAreRefused) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::temp_directory_path() / ("pw_btc_sources_" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder / "folder.pwbt");
  const std::string comments = (folder / "comments.pwbt").string();
  std::ofstream(comments) << "# nothing but a comment\n";
  const std::string good = (folder / "good.pwbt").string();
  std::ofstream(good) << kGood;
  const std::string output = (folder / "PWUSER.INI").string();
  struct Case {
    std::vector<std::string> sources;
    std::string output;
    std::string message;
  } cases[] = {
      {{comments}, output, "the source holds no [banktype] block"},
      {{(folder / "folder.pwbt").string()}, output, "cannot read the source file: it is a folder"},
      {{good}, good, "the output file is the source file"},
      {{comments, good}, (folder / "." / "good.pwbt").string(), "the output file is the source file"},
  };
  for (const Case& c : cases) {
    try {
      CompileBankTypeFiles(c.sources, c.output, k130);
      ADD_FAILURE() << c.message << ": accepted";
    } catch (const CompileError& error) {
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
    }
  }
  EXPECT_FALSE(fs::exists(output));
  std::ifstream in(good);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), kGood) << "the source is untouched";
  fs::remove_all(folder);
}

TEST(CompilerErrors, AnOutputThatCannotBeReplacedLeavesNoPartFile) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::temp_directory_path() / ("pw_btc_output_" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder / "PWUSER.INI");  // a folder where the file should go
  const std::string source = (folder / "good.pwbt").string();
  std::ofstream(source) << kGood;
  const std::string output = (folder / "PWUSER.INI").string();
  EXPECT_THROW(CompileBankTypeFiles({source}, output, k130), CompileError);
  EXPECT_FALSE(fs::exists(output + ".part")) << "the half-way file was left behind";
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2)
      << "the source and the folder, nothing else";
  EXPECT_TRUE(fs::is_directory(output));
  fs::remove_all(folder);
}

}  // namespace
