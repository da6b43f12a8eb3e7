// The dump tool's text for small files, against golden text.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "core/banktype/banktype_version.h"
#include "tools/pwbtc/bank_type_compiler.h"
#include "tools/pwdump/file_kinds.h"

namespace {

std::string TestDir() {
  const char* dir = std::getenv("PW_SOURCE_DIR");
  return std::string(dir ? dir : ".") + "/tests/tools/";
}

std::string ReadText(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

std::string Dump(const char* kind, const std::vector<std::uint8_t>& bytes, bool expectWhole = true) {
  std::ostringstream out;
  EXPECT_EQ(DumpBytes(*FindFileKind(kind), bytes, out), expectWhole);
  return out.str();
}

// A settings file made by hand, byte by byte, as the "Patchwright 1.3.0" layout places its fields.
std::vector<std::uint8_t> HandMadeSettings() {
  std::vector<std::uint8_t> b;
  const std::string version = "Patchwright 1.3.0";
  b.push_back(static_cast<std::uint8_t>(version.size()));
  b.insert(b.end(), version.begin(), version.end());  // @0
  b.push_back(2);                                     // @18 output device 1
  b.push_back(0);                                     // @19 no input device
  b.insert(b.end(), 11, 0);                           // @20 reserved
  b.insert(b.end(), {0x10, 0x00, 0xF6, 0xFF});        // @31 Left 16, Top -10
  b.push_back('F');                                   // @35
  std::vector<std::uint8_t> snapshot(256, 0);         // @36
  snapshot[0] = 5;
  std::copy_n("a.snp", 5, snapshot.begin() + 1);
  b.insert(b.end(), snapshot.begin(), snapshot.end());
  b.push_back(1);                                         // @292 UseSequence
  b.push_back(2);                                         // @293 two events
  b.insert(b.end(), {0, 0, 0, 0, 0x90, 60, 100, 0});      // @294
  b.insert(b.end(), {0xF4, 0x01, 0, 0, 0x80, 60, 0, 0});  // @302 at 500 ms
  b.insert(b.end(), {0x20, 0x00, 0x30, 0x00});            // @310 keyboard at 32, 48
  b.insert(b.end(), {3, 'D', 'X', '7'});                  // @314 last bank type
  b.insert(b.end(), {1, 0, 1});                           // @318
  return b;
}

TEST(DumpGolden, SettingsFile) {
  EXPECT_EQ(Dump("settings", HandMadeSettings()), ReadText(TestDir() + "golden/settings.txt"));
}

TEST(DumpGolden, SettingsFileThatEndsEarlyNamesTheOffset) {
  std::vector<std::uint8_t> bytes = HandMadeSettings();
  bytes.resize(300);
  const std::string text = Dump("settings", bytes, false);
  EXPECT_NE(text.find("@000294      time (ms) = 0"), std::string::npos) << text;
  EXPECT_NE(text.find("error: "), std::string::npos) << text;
  EXPECT_NE(text.find("offset 300"), std::string::npos) << text;
}

TEST(DumpGolden, TinyBankTypeFile) {
  std::vector<SourceBankType> types = ParseBankTypeSourceFile(TestDir() + "data/tiny.pwbt");
  const std::vector<std::uint8_t> bytes = CompileBankTypes(types, std::string(kBankTypeVersion10));
  EXPECT_EQ(Dump("banktypes", bytes), ReadText(TestDir() + "golden/tiny_banktype.txt"));
}

TEST(DumpGolden, KindFromFileName) {
  EXPECT_EQ(KindOfFileName("/x/pwinit.ini")->Name, "settings");
  EXPECT_EQ(KindOfFileName("PWUSER.INI")->Name, "banktypes");
  EXPECT_EQ(KindOfFileName("other.bin")->Name, "banktypes");
}

}  // namespace
