// Generation of a big bank's messages, against copying the file bytes they make; and SysEx and
// MIDI file export of the bank, against writing the same file bytes by the same durable route
// (a temporary file, flushed to disk, renamed over the target). Each ratio is the operation's time
// over its baseline's, both measured in the same run. Bank 0 is the largest shipped bank type
// (PWUSER.INI in $PW_BIN_DIR or in ../bin beside this program), 1 and 2 are synthetic.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/support/ratio.h"
#include "core/banktype/TSET.h"
#include "core/banktype/TSLIST.h"
#include "core/banktype/banktype_file.h"
#include "core/export/sysex_files.h"
#include "core/sounds/sound_list.h"
#include "core/sysex/sysex_build.h"
#include "platform/os/files.h"

namespace {

// A bank as big as the biggest real ones: 256 programs of 384 bytes, one packed message each,
// and a one-message bank of 128 sounds with per-sound checksums in a nibble format.
struct BigType {
  const char* label;
  void (*describe)(TSET&);
};

void ProgramPerMessage(TSET& t) {
  t.SoundTemplate = "F0012302adkF7";
  t.DataFormat = 8;
  t.DumpMode = 1;
  t.SoundSize = 384;
  t.SoundsPerBank = 256;
  t.AddressWidth = 2;
  t.AddressStep = 1;
  t.ChecksumType = 1;
  t.ChecksumHasAddress = 1;
}

void WholeBankNibbles(TSET& t) {
  t.SoundTemplate = "F0410c1412aldkF7";
  t.DataFormat = 11;
  t.DumpMode = 3;
  t.SoundSize = 250;
  t.SoundsPerBank = 128;
  t.AddressWidth = 3;
  t.PerSoundChecksum = 1;
  t.ChecksumType = 1;
  t.ChecksumHasAddress = 1;
  t.GroupCount = {255, 0, 0, 0};
  t.GroupSize = {256, 0, 0, 0};
  t.GroupStep = {128, 0, 0, 0};
}

constexpr BigType kTypes[] = {{"256 x 384, format 8, mode 1", ProgramPerMessage},
                              {"128 x 250, format 11, mode 3", WholeBankNibbles}};

// The shipped type with the most sound bytes per bank; nullptr when PWUSER.INI is not there.
const TSET* LargestShippedType() {
  static TSLIST types;
  static const TSET* largest = [] {
    const char* bin = std::getenv("PW_BIN_DIR");
    LoadBankTypes((bin ? std::string(bin) : ProgramDir() + "/../bin") + "/PWUSER.INI", types);
    const TSET* best = nullptr;
    for (int i = 0; i < types.Count(); ++i) {
      const TSET* t = types.Objects(i);
      const auto size = [](const TSET* x) { return std::int64_t{x->SoundSize} * x->SoundsPerBank; };
      if (!t->IsLibrary && (!best || size(t) > size(best))) best = t;
    }
    return best;
  }();
  return largest;
}

std::string Label(int which) {
  if (which == 0) return LargestShippedType() ? LargestShippedType()->Name : "no PWUSER.INI";
  return kTypes[which - 1].label;
}

struct Bank {
  explicit Bank(int which)
      : ownType(nullptr), type(which == 0 && LargestShippedType() ? *LargestShippedType() : ownType) {
    kTypes[which == 0 ? 0 : which - 1].describe(ownType);
    ownType.MidiChannel = 1;
    list = NewSoundList(type);
    int k = 0;
    for (SoundNode* n = list.get(); n; n = n->Next.get(), ++k) {
      n->Empty = 0;
      for (std::size_t b = 0; b < n->Data.size(); ++b) n->Data[b] = static_cast<std::uint8_t>(b * 7 + k);
    }
  }
  MessageChain Build() const {
    return BuildBankDump(type, list.get(), type.SoundTemplate, false, false, false, false);
  }
  TSET ownType;
  const TSET& type;
  SoundList list;
};

void Label(benchmark::State& state, std::size_t fileBytes, int which) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(fileBytes));
  state.SetLabel(Label(which) + ", " + std::to_string(fileBytes) + " bytes");
}

void Generate(benchmark::State& state) {
  const int which = static_cast<int>(state.range(0));
  const Bank bank(which);
  const std::string fileBytes = SysExFileBytes(bank.Build().get());
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    MessageChain chain = bank.Build();
    benchmark::DoNotOptimize(chain.get());
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  ReportRatio(state, seconds / SecondsOfMemcpy(fileBytes.size(), state.iterations()));
  Label(state, fileBytes.size(), which);
}

std::string TemporaryPath(const char* name) {
  return (std::filesystem::temp_directory_path() / (name + std::to_string(::getpid()))).string();
}

// Export: Midi chooses the MIDI file over the SysEx file.
void Export(benchmark::State& state, bool midi) {
  const int which = static_cast<int>(state.range(0));
  const Bank bank(which);
  const MessageChain chain = bank.Build();
  const std::string fileBytes = midi ? MidiFileBytes(bank.type, chain.get()) : SysExFileBytes(chain.get());
  const std::string path = TemporaryPath("pw-export-bench-");
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    if (midi)
      WriteMidiFile(bank.type, path, chain.get());
    else
      WriteSysExFile(bank.type, path, chain.get());
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const std::string plainPath = TemporaryPath("pw-export-plain-");
  const double plain = SecondsOf(state.iterations(), [&] { ReplaceFileContents(plainPath, fileBytes); });
  ReportRatio(state, seconds / plain, 1.5);
  Label(state, fileBytes.size(), which);
  std::filesystem::remove(path);
  std::filesystem::remove(plainPath);
}

void ExportSysExFile(benchmark::State& state) {
  Export(state, false);
}
void ExportMidiFile(benchmark::State& state) {
  Export(state, true);
}

BENCHMARK(Generate)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(ExportSysExFile)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(ExportMidiFile)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace
