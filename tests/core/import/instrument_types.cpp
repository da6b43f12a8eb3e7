#include "tests/core/import/instrument_types.h"

#include <cstdlib>
#include <stdexcept>

#include "core/banktype/TSLIST.h"

namespace {

constexpr std::array<std::uint8_t, 6> kAsciiCodes{' ', 'A', 'a', '0', '1', '-'};

struct TypeShape {
  const char* Name;
  std::int16_t SoundSize;
  std::int16_t SoundsPerBank;
  std::uint8_t DataFormat;
  std::uint8_t DumpMode;
  const char* SoundTemplate;
  std::uint16_t NameOffset;
  std::uint8_t NameLength;
};

std::unique_ptr<TSET> MakeType(const TypeShape& shape) {
  auto type = std::make_unique<TSET>(nullptr);
  type->Name = shape.Name;
  type->SoundSize = shape.SoundSize;
  type->SoundsPerBank = shape.SoundsPerBank;
  type->DataFormat = shape.DataFormat;
  type->DumpMode = shape.DumpMode;
  type->SoundTemplate = shape.SoundTemplate;
  type->NameOffset = shape.NameOffset;
  type->NameLength = shape.NameLength;
  type->NameRawChars = 1;
  type->CharCodes = kAsciiCodes;
  type->MidiChannel = 1;
  type->GroupSize[0] = shape.SoundSize;
  type->FileExtension = "syx";
  type->ChecksumType = 1;
  // Every byte a plain 8-bit parameter, as a bank-type file must describe them.
  for (int k = 0; k < shape.SoundSize; ++k) type->ParamDefs.AddParam("Byte", 0, 255, 0, 8);
  return type;
}

void AddFormat(TSET& type, const std::string& name, void (*fill)(ImportFormat&)) {
  auto format = std::make_unique<ImportFormat>();
  format->Name = name;
  format->Extension = "syx";
  format->Raw = name == "Raw SysEx File" ? 1 : 0;  // as the bank-type reader sets it
  fill(*format);
  type.ImportFormats.Add(std::move(format));
}

void StripAndDecode(ImportFormat& f) {
  f.StripSysEx = 1;
  f.Decode = 1;
}

}  // namespace

std::unique_ptr<TSET> MakeProphet08Type() {
  // F0 01 23 02, bank and program as the two base-128 digits of the address, 439 bytes, F7.
  auto type = MakeType({"DSI Prophet '08", 384, 256, 8, 1, "F0012302adF7", 184, 16});
  type->AddressWidth = 2;
  type->AddressStep = 1;
  AddFormat(*type, "SysEx File", StripAndDecode);
  AddFormat(*type, "Raw SysEx File", StripAndDecode);
  return type;
}

std::unique_ptr<TSET> MakeKorgM1Type() {
  // F0 42 3n 19 4C 00, 100 programs of 143 bytes packed 7+1, F7; the file has a librarian header.
  auto type = MakeType({"Korg M1 Programs", 143, 100, 8, 0, "F0423c194C00dF7", 0, 10});
  AddFormat(*type, "SysEx File", [](ImportFormat& f) {
    StripAndDecode(f);
    f.RequiredSize = 16350;
  });
  return type;
}

std::unique_ptr<TSET> MakeDx7Type() {
  // F0 43 0n 09 20 00, 32 voices of 128 bytes, checksum, F7.
  auto type = MakeType({"Yamaha DX7 32 Voices", 128, 32, 1, 0, "F0430c092000dkF7", 118, 10});
  type->ChecksumType = 1;
  AddFormat(*type, "SysEx File", StripAndDecode);
  AddFormat(*type, "Voice Data", [](ImportFormat& f) {
    f.HeaderSize = 6;
    f.RequiredSize = 4104;
  });
  return type;
}

std::unique_ptr<TSET> MakeD50Type() {
  // Each patch as seven DT1 messages into the temporary area: F0 41 0n 14 12, a three-byte address
  // stepping by 64, 64 bytes, checksum over address and data, F7.
  auto type = MakeType({"Roland D-50 Patches", 448, 64, 1, 2, "F0410c1412adkF7", 384, 18});
  type->NameRawChars = 0;
  type->CharCodes = {0, 1, 27, 62, 53, 63};
  type->AddressWidth = 3;
  type->ChecksumType = 1;
  type->ChecksumHasAddress = 1;
  type->GroupCount = {7, 0, 0, 0};
  type->GroupSize = {64, 0, 0, 0};
  type->GroupStep = {64, 0, 0, 0};
  AddFormat(*type, "SysEx File", StripAndDecode);
  AddFormat(*type, "Raw SysEx File", StripAndDecode);
  return type;
}

std::unique_ptr<TSET> MakeJx8pType() {
  // APR: F0 41 35 0n 21 20 01, name and parameters (59 bytes), F7; then a write request
  // F0 41 34 0n 21 20 01 00 pp 02 F7, whose last three bytes a plain strip keeps.
  auto type = MakeType({"Roland JX-8P Tones", 59, 32, 1, 1, "F041350c212001dF7", 0, 10});
  AddFormat(*type, "SysEx File", [](ImportFormat& f) {
    StripAndDecode(f);
    f.Gap = 3;
  });
  AddFormat(*type, "Raw SysEx File", StripAndDecode);
  return type;
}

std::unique_ptr<TSET> MakeDw8000Type() {
  // Data dump F0 42 3n 03 40, 51 bytes, F7; then a write request F0 42 3n 03 11 pp F7.
  auto type = MakeType({"Korg DW-8000", 51, 64, 1, 1, "F0423c0340dF7", 0, 0});
  AddFormat(*type, "SysEx File", [](ImportFormat& f) {
    StripAndDecode(f);
    f.Gap = 1;
  });
  AddFormat(*type, "Raw SysEx File", StripAndDecode);
  return type;
}

const ImportFormat& FormatOf(const TSET& bankType, const std::string& name) {
  const ImportFormat* format = FindImportFormat(name, bankType);
  if (!format) throw std::logic_error("bank type " + bankType.Name + " has no import format " + name);
  return *format;
}

std::string SysExFixture(const std::string& fileName) {
  const char* root = std::getenv("PW_SOURCE_DIR");
  return std::string(root ? root : ".") + "/../shared/fixtures/sysex/" + fileName;
}
