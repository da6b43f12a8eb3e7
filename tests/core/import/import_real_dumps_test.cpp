// Real dumps of real instruments through bank types and their import formats: each file becomes
// a bank of the instrument's size whose sounds carry the names the instruments gave them. Run
// through the bank types written here from the instruments' documentation, and through the
// shipped bank-type file when the build has made it.
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/banktype/TSLIST.h"
#include "core/banktype/banktype_file.h"
#include "core/codec/bank_type_coding.h"
#include "core/codec/codec.h"
#include "core/import/import_sounds.h"
#include "core/sounds/sound_list.h"
#include "core/sounds/sound_names.h"
#include "tests/core/codec/test_bytes.h"
#include "tests/core/import/instrument_types.h"

namespace {

struct Name {
  int Slot;
  const char* Text;
};

struct Instrument {
  const char* File;
  std::function<std::unique_ptr<TSET>()> MakeType;
  std::vector<std::string> Formats;  // of the type written here
  const char* ShippedType;
  const char* ShippedFormat;
  int Sounds;
  std::vector<Name> Names;
};

const std::vector<Instrument>& Instruments() {
  static const std::vector<Instrument> instruments{
      {"dsi-prophet08-programs.syx",
       MakeProphet08Type,
       {"SysEx File", "Raw SysEx File"},
       "DSI Prophet '08 programs",
       "Prophet '08 program SysEx file",
       256,
       {{0, "Wagnerian       "},
        {1, "Tom Sawyer      "},
        {2, "T8 Strings      "},
        {3, "Epic Brass      "},
        {4, "Dual Bass       "},
        {5, "Bridge Seq      "},
        {126, "Hood Beat       "},
        {127, "Basic Program   "},
        {128, "AnalogWurlyRoids"},
        {129, "SynClav         "},
        {254, "A/D Test        "},
        {255, "Filter Test     "}}},
      {"korg-m1-programs.syx",
       MakeKorgM1Type,
       {"SysEx File"},
       "Korg M1 programs",
       "M1 all-program SysEx file",
       100,
       {{0, "Universe  "},
        {2, "Brass 1   "},
        {4, "Guitar 1  "},
        {5, "BottleBell"},
        {6, "Fretless  "},
        {49, "Drum #3   "},
        {98, "Wait......"},
        {99, "Surprise!!"}}},
      {"yamaha-dx7-rom2b.syx",
       MakeDx7Type,
       {"SysEx File", "Voice Data"},
       "Yamaha DX7 32 voices",
       "DX7 32-voice SysEx file",
       32,
       {{0, "SYN-LEAD 2"},
        {1, "SYN-LEAD 3"},
        {4, "SYN-CLAV 1"},
        {7, "SYN-PIANO "},
        {8, "SYNBRASS 1"},
        {12, "SYN-VOX   "},
        {16, "HARP-FLUTE"},
        {22, "SHIMMER   "},
        {29, "GRAND PRIX"},
        {30, "ST.HELENS "},
        {31, "EXPLOSION "}}},
      {"roland-d50-testbank.syx",
       MakeD50Type,
       {"SysEx File", "Raw SysEx File"},
       "Roland D-50 patches",
       "D-50 DT1 SysEx file",
       64,
       {{0, "Fantasia          "},
        {1, "Metal Harp        "},
        {6, "D-50 Voices       "},
        {8, "DigitalNativeDance"},
        {31, "Piano-Fifty       "},
        {54, "O K  Chorale      "},
        {63, "PCM E-Piano       "}}},
      {"roland-jx8p-bank.syx",
       MakeJx8pType,
       {"SysEx File", "Raw SysEx File"},
       "Roland JX-8P tones",
       "JX-8P tone SysEx file",
       32,
       {{0, " PIANO 1  "},
        {3, "CELLO SECT"},
        {7, "  VOICES  "},
        {10, "PIPE ORGAN"},
        {20, " T O M S  "},
        {31, "PSYCHMELLO"}}},
      {"korg-dw8000-bank-a.syx",
       MakeDw8000Type,
       {"SysEx File", "Raw SysEx File"},
       "Korg DW-8000 programs",
       "DW-8000 program SysEx file",
       64,
       {{0, "No Name"}, {63, "No Name"}}},
  };
  return instruments;
}

// The sound-by-sound picture of a list: its length and the names asked for.
void ExpectBank(const SoundList& list, const Instrument& instrument, const std::string& label) {
  ASSERT_NE(list, nullptr) << label;
  EXPECT_EQ(CountSounds(list.get()), instrument.Sounds) << label;
  EXPECT_EQ(CountFilledSounds(list.get(), nullptr), instrument.Sounds) << label;
  for (const Name& name : instrument.Names) {
    const SoundNode* node = SoundAt(list, name.Slot);
    ASSERT_NE(node, nullptr) << label << " slot " << name.Slot;
    EXPECT_EQ(GetSoundName(*node), name.Text) << label << " slot " << name.Slot;
  }
}

SoundList ImportFile(const Instrument& instrument, const TSET& type, const ImportFormat& format) {
  return ImportSounds(SysExFixture(instrument.File), {}, 0, type, format);
}

TEST(ImportRealDumps, EachFileImportsWithItsNamesThroughEveryFormat) {
  for (const Instrument& instrument : Instruments()) {
    const std::unique_ptr<TSET> type = instrument.MakeType();
    for (const std::string& formatName : instrument.Formats) {
      const std::string label = std::string(instrument.File) + " / " + formatName;
      ExpectBank(ImportFile(instrument, *type, FormatOf(*type, formatName)), instrument, label);
    }
  }
}

TEST(ImportRealDumps, ShippedBankTypesImportTheDumps) {
  const char* binDir = std::getenv("PW_BIN_DIR");
  const std::string shipped = std::string(binDir ? binDir : ".") + "/PWUSER.INI";
  if (!std::filesystem::exists(shipped)) GTEST_SKIP() << "no shipped bank-type file at " << shipped;
  TSLIST types;
  const BankTypeLoadReport report = LoadBankTypes(shipped, types);
  ASSERT_FALSE(report.Damaged);
  for (const Instrument& instrument : Instruments()) {
    const TSET* type = FindBankType(instrument.ShippedType, types);
    ASSERT_NE(type, nullptr) << instrument.ShippedType;
    const ImportFormat* format = FindImportFormat(instrument.ShippedFormat, *type);
    ASSERT_NE(format, nullptr) << instrument.ShippedFormat;
    ExpectBank(ImportFile(instrument, *type, *format), instrument,
               std::string(instrument.File) + " / shipped " + instrument.ShippedFormat);
  }
}

// Every Prophet '08 message packs its 384 program bytes alone, into 439 bytes: no whole number of
// 8-byte groups. Decoding the joined payloads would run each group across message borders.
TEST(ImportRealDumps, Prophet08IsDecodedMessageByMessage) {
  const std::unique_ptr<TSET> type = MakeProphet08Type();
  const SoundList list =
      ImportSounds(SysExFixture("dsi-prophet08-programs.syx"), {}, 0, *type, FormatOf(*type, "SysEx File"));
  ASSERT_NE(list, nullptr);

  const Bytes file = ReadFileBytes(SysExFixture("dsi-prophet08-programs.syx"));
  Bytes joined;
  for (std::size_t m = 0; m < 256; ++m) {
    const auto message = file.begin() + static_cast<std::ptrdiff_t>(m * 446);
    joined.insert(joined.end(), message + 6, message + 445);
  }
  const BankTypeCoding coding(*type);
  const Bytes joinedDecoded = DecodeSoundData(joined, coding.Coding());
  const Bytes secondOfJoined(joinedDecoded.begin() + 384, joinedDecoded.begin() + 2 * 384);
  const SoundNode* second = SoundAt(list, 1);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second->Data, secondOfJoined);
  EXPECT_EQ(second->Data,
            DecodeSoundData(Bytes(file.begin() + 446 + 6, file.begin() + 2 * 446 - 1), coding.Coding()));
}

// The DW-8000 keeps no names: its sounds are the 51 bytes of each data dump, the write requests
// between them left out.
TEST(ImportRealDumps, Dw8000SoundsAreTheDataDumps) {
  const std::unique_ptr<TSET> type = MakeDw8000Type();
  struct Case {
    int Slot;
    const char* Bytes;
  } cases[] = {
      {0,
       "00 00 1F 02 01 03 0A 00 00 1F 00 03 00 00 35 0C 04 02 00 1F 04 0B 15 1F 12 08 04 00 1F 1F 1F 1F 04 "
       "04 00 14 00 00 00 02 00 06 0B 09 1A 00 08 00 01 03 03"},
      {63,
       "00 06 1F 02 00 1F 1F 02 0E 1F 00 02 00 00 04 30 15 00 00 02 1A 0F 1F 1B 1F 1F 00 03 12 1F 1F 14 1C "
       "00 03 1D 00 00 08 02 00 06 0F 0C 02 05 0E 00 00 00 00"},
  };
  for (const char* formatName : {"SysEx File", "Raw SysEx File"}) {
    const SoundList list =
        ImportSounds(SysExFixture("korg-dw8000-bank-a.syx"), {}, 0, *type, FormatOf(*type, formatName));
    ASSERT_NE(list, nullptr) << formatName;
    for (const Case& c : cases) {
      const SoundNode* node = SoundAt(list, c.Slot);
      ASSERT_NE(node, nullptr) << formatName << " slot " << c.Slot;
      EXPECT_EQ(node->Data, HexBytes(c.Bytes)) << formatName << " slot " << c.Slot;
    }
  }
}

// The DX7 bulk dump read without stripping: the voices start after the six header bytes.
TEST(ImportRealDumps, Dx7VoiceDataStartsAfterTheHeader) {
  const std::unique_ptr<TSET> type = MakeDx7Type();
  const SoundList list =
      ImportSounds(SysExFixture("yamaha-dx7-rom2b.syx"), {}, 0, *type, FormatOf(*type, "Voice Data"));
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(Bytes(list->Data.begin(), list->Data.begin() + 16),
            HexBytes("63 2A 17 47 63 38 38 00 1B 00 2D 07 38 00 4C 04"));
}

// A capture from a wire may hold real-time bytes inside a SysEx message (a clock every 97
// bytes here, and active sensing and reset): they are dropped, and every sound is the same as
// from the clean file.
TEST(ImportRealDumps, RealTimeBytesInsideMessagesAreNotData) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("pw-realtime-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  for (const Instrument& instrument : Instruments()) {
    const Bytes clean = ReadFileBytes(SysExFixture(instrument.File));
    Bytes wire;
    bool inMessage = false;
    for (std::size_t p = 0; p < clean.size(); ++p) {
      if (clean[p] == 0xF0) inMessage = true;
      if (clean[p] == 0xF7) inMessage = false;
      if (inMessage && p % 97 == 0) wire.push_back(p % 3 == 0 ? 0xF8 : p % 3 == 1 ? 0xFE : 0xFF);
      wire.push_back(clean[p]);
    }
    ASSERT_GT(wire.size(), clean.size()) << instrument.File;
    const std::string wireFile = (folder / instrument.File).string();
    std::ofstream(wireFile, std::ios::binary)
        .write(reinterpret_cast<const char*>(wire.data()), static_cast<std::streamsize>(wire.size()));
    const std::unique_ptr<TSET> type = instrument.MakeType();
    for (const std::string& formatName : instrument.Formats) {
      const ImportFormat& format = FormatOf(*type, formatName);
      if (!format.StripSysEx) continue;
      const std::string label = std::string(instrument.File) + " / " + formatName;
      const SoundList expected = ImportFile(instrument, *type, format);
      const SoundList imported = ImportSounds(wireFile, {}, 0, *type, format);
      ASSERT_EQ(CountSounds(imported.get()), CountSounds(expected.get())) << label;
      for (int slot = 0; slot < CountSounds(expected.get()); ++slot)
        EXPECT_EQ(SoundAt(imported, slot)->Data, SoundAt(expected, slot)->Data) << label << " slot " << slot;
    }
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
