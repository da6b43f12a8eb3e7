// The bank types the build compiles into PWUSER.INI load with the program's reader, whole.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/banktype/TSLIST.h"
#include "core/banktype/banktype_file.h"

namespace {

std::string ShippedFile() {
  const char* dir = std::getenv("PW_BIN_DIR");
  return std::string(dir ? dir : ".") + "/PWUSER.INI";
}

TEST(ShippedBankTypes, AllLoadFromPwuserIni) {
  TSLIST list;
  const BankTypeLoadReport report = LoadBankTypes(ShippedFile(), list);
  ASSERT_TRUE(report.FileFound) << ShippedFile();
  for (const std::string& message : report.Messages) ADD_FAILURE() << message;
  std::vector<std::string> names;
  for (int i = 0; i < list.Count(); ++i) names.push_back(list.Strings(i));
  const std::vector<std::string> expected = {
      "DSI Prophet '08 programs",
      "Korg DW-8000 programs",
      "Korg M1 programs",
      "Library",
      "Raw SysEx",
      "Roland D-50 patches",
      "Roland JX-8P tones",
      "Yamaha DX7 32 voices",
      "Yamaha DX7 single voice",
  };
  EXPECT_EQ(names, expected);
}

// The sizes the instruments' dumps have (checked against real dumps by sysex_fixture_check.py).
TEST(ShippedBankTypes, SoundLayoutsMatchTheInstruments) {
  TSLIST list;
  LoadBankTypes(ShippedFile(), list);
  struct Case {
    const char* name;
    int soundSize, sounds, format, mode, nameOffset, nameLength;
  };
  const Case cases[] = {
      {"Yamaha DX7 32 voices", 128, 32, 1, 0, 118, 10}, {"Yamaha DX7 single voice", 155, 32, 1, 1, 145, 10},
      {"Roland D-50 patches", 448, 64, 1, 2, 384, 18},  {"DSI Prophet '08 programs", 384, 256, 8, 1, 184, 16},
      {"Korg M1 programs", 143, 100, 8, 0, 0, 10},      {"Roland JX-8P tones", 59, 32, 1, 1, 0, 10},
      {"Korg DW-8000 programs", 51, 64, 1, 1, 0, 0},
  };
  for (const Case& c : cases) {
    const TSET* t = FindBankType(c.name, list);
    ASSERT_NE(t, nullptr) << c.name;
    EXPECT_EQ(t->SoundSize, c.soundSize) << c.name;
    EXPECT_EQ(t->SoundsPerBank, c.sounds) << c.name;
    EXPECT_EQ(t->DataFormat, c.format) << c.name;
    EXPECT_EQ(t->DumpMode, c.mode) << c.name;
    EXPECT_EQ(t->NameOffset, c.nameOffset) << c.name;
    EXPECT_EQ(t->NameLength, c.nameLength) << c.name;
    EXPECT_GE(t->ImportFormats.Count(), 1) << c.name;
    EXPECT_LE(t->PanelRows, 12) << c.name;
    EXPECT_LE(t->PanelColumns, 6) << c.name;
  }
  EXPECT_EQ(FindBankType("Library", list)->IsLibrary, 1);
  // the voice and the envelopes (tests/data/banktypes checks every window)
  EXPECT_EQ(FindBankType("Yamaha DX7 32 voices", list)->EditionWindows.Count(), 2);
}

}  // namespace
