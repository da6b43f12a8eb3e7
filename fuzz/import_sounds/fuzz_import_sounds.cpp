// Any bytes through ImportSounds with every import-format option: the first eight bytes choose the
// options, the bank type and whether the rest comes as a file or as a block. The import never
// raises anything but the program's own errors, never reads or writes outside its data, gives
// whole banks only, and always hides its progress window.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "core/banktype/ImportFormat.h"
#include "core/banktype/TSET.h"
#include "core/common/confirm.h"
#include "core/common/progress.h"
#include "core/import/import_sounds.h"
#include "platform/classlib/base/exceptions.h"
#include "tests/core/import/instrument_types.h"

namespace {

enum Option : std::uint8_t {
  kStripSysEx = 1,
  kDecode = 2,
  kLengthAfterF0 = 4,
  kSignFlip = 8,
  kEvenBytes = 16,
  kOddBytes = 32,
  kRaw = 64,
  kCollapseF0 = 128,
};

struct Controls {
  std::uint8_t Options, Type, Header, Gap, Trailer, Input, SoundSize, SoundsPerBank;
};

using Maker = std::unique_ptr<TSET> (*)();
const Maker kInstruments[] = {MakeProphet08Type, MakeKorgM1Type, MakeDx7Type,
                              MakeD50Type,       MakeJx8pType,   MakeDw8000Type};

bool IsInstrument(const Controls& c) {
  return c.Type < std::size(kInstruments);
}

// The instrument types, then small types of every data format, dump mode and per-sound checksum.
std::unique_ptr<TSET> TypeFor(const Controls& c) {
  if (IsInstrument(c)) return kInstruments[c.Type]();
  auto type = std::make_unique<TSET>(nullptr);
  type->Name = "Fuzz";
  type->SoundSize = static_cast<std::int16_t>(c.SoundSize % 24);
  type->SoundsPerBank = static_cast<std::int16_t>(c.SoundsPerBank % 9);
  type->DataFormat = static_cast<std::uint8_t>(1 + c.Type % 14);
  type->DumpMode = static_cast<std::uint8_t>(c.Type / 14 % 4);
  type->PerSoundChecksum = c.Type / 56 % 2;
  type->ChecksumType = 1;
  type->SoundTemplate = c.Type % 3 == 0 ? "F043c0adkF7" : c.Type % 3 == 1 ? "F07DdF7" : "F0410c1412ad";
  type->AddressWidth = 2;
  type->GroupCount = {2, 1, 0, 0};
  type->GroupSize = {5, 3, 0, 0};
  type->GroupStep = {1, 1, 0, 0};
  for (int k = 0; k < type->SoundSize; ++k)
    type->ParamDefs.AddParam("Byte", 0, 127, 0, static_cast<std::uint8_t>(1 + k % 8));
  return type;
}

// Each type is made once and kept, as the program keeps its bank types, so that what import builds
// per type (its expected dump messages) is built once and not for every input.
const TSET& CachedTypeFor(const Controls& c) {
  static std::map<std::tuple<std::uint8_t, std::uint8_t, std::uint8_t>, std::unique_ptr<TSET>> types;
  const bool instrument = IsInstrument(c);
  const auto key =
      std::make_tuple(c.Type, instrument ? std::uint8_t{0} : static_cast<std::uint8_t>(c.SoundSize % 24),
                      instrument ? std::uint8_t{0} : static_cast<std::uint8_t>(c.SoundsPerBank % 9));
  std::unique_ptr<TSET>& type = types[key];
  if (!type) type = TypeFor(c);
  return *type;
}

ImportFormat FormatFor(const Controls& c) {
  ImportFormat format;
  format.Name = "Fuzz";
  format.StripSysEx = c.Options & kStripSysEx ? 1 : 0;
  format.Decode = c.Options & kDecode ? 1 : 0;
  format.LengthAfterF0 = c.Options & kLengthAfterF0 ? 1 : 0;
  format.SignFlip = c.Options & kSignFlip ? 1 : 0;
  format.EvenBytes = c.Options & kEvenBytes ? 1 : 0;
  format.OddBytes = c.Options & kOddBytes ? 1 : 0;
  format.Raw = c.Options & kRaw ? 1 : 0;
  format.CollapseF0 = c.Options & kCollapseF0 ? 1 : 0;
  // Mostly small numbers, sometimes negative or huge ones.
  const auto number = [](std::uint8_t b) -> std::int32_t {
    if (b == 0xFF) return 0x7FFFFFFF;
    if (b == 0xFE) return -0x7FFFFFFF - 1;
    return static_cast<std::int8_t>(b);
  };
  format.HeaderSize = number(c.Header);
  format.Gap = number(c.Gap);
  format.TrailerSkip = number(c.Trailer);
  format.RequiredSize = (c.Input & 0x3F) * 64;
  return format;
}

std::string WriteInputFile(std::span<const std::uint8_t> bytes) {
  const std::string path = "/tmp/pw-fuzz-import-" + std::to_string(getpid()) + ".syx";
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) std::abort();
  if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size()) std::abort();
  std::fclose(file);
  return path;
}

void CheckBank(const SoundNode* list, const TSET& type) {
  int count = 0;
  for (const SoundNode* node = list; node; node = node->Next.get(), ++count)
    if (node->Empty || node->BankType != &type ||
        node->Data.size() != static_cast<std::size_t>(type.SoundSize))
      std::abort();
  if (count != std::max<int>(type.SoundsPerBank, 1)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < sizeof(Controls)) return 0;
  const Controls c{data[0], data[1], data[2], data[3], data[4], data[5], data[6], data[7]};
  const std::span<const std::uint8_t> input(data + sizeof(Controls), size - sizeof(Controls));
  const TSET& type = CachedTypeFor(c);
  const ImportFormat format = FormatFor(c);

  auto confirm = std::make_unique<RecordingConfirmDialog>();
  confirm->Answer = c.Input & 0x40 ? ConfirmDialog::kConfirmResult : ConfirmDialog::kReturnResult;
  SetConfirmDialog(std::move(confirm));
  const bool fromFile = c.Input & 0x80;
  const std::string fileName = fromFile ? WriteInputFile(input) : "";
  try {
    const SoundList list = ImportSounds(fileName, fromFile ? std::span<const std::uint8_t>() : input,
                                        static_cast<std::int32_t>(input.size()), type, format);
    if (list) CheckBank(list.get(), type);
  } catch (const Exception&) {
    // The program's own errors: a refused format or a payload its data format cannot decode.
  }
  if (fromFile) std::remove(fileName.c_str());
  if (FMessage().Visible()) std::abort();
  return 0;
}
