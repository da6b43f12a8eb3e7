// The compiler refuses what the program's reader would refuse, or what the file cannot carry, and
// names the source line.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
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
  const char* message;  // a part of the error text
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
  EXPECT_TRUE(fs::is_directory(output));
  fs::remove_all(folder);
}

}  // namespace
