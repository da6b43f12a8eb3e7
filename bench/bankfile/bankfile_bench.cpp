// Saving and restoring a snapshot of eight full banks of a large bank type (256 sounds of 2048
// bytes, names beside the data: about 4.3 MB), against writing the same bytes by the same durable
// route (a temporary file, flushed to disk, renamed over the target) and reading them back in one
// read. The ratio is the snapshot's time over the plain one's, both measured in the same run on
// the same folder.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/support/ratio.h"
#include "core/bankfile/snapshot.h"
#include "core/banks/bank_window.h"
#include "core/banks/bank_window_table.h"
#include "core/banktype/TSLIST.h"
#include "core/common/confirm.h"
#include "core/common/progress.h"
#include "core/sounds/sound_names.h"
#include "platform/os/files.h"

namespace {

TSET* AddLargeType() {
  BankTypes = std::make_unique<TSLIST>();
  auto type = std::make_unique<TSET>(nullptr);
  type->Name = "Large";
  type->SoundSize = 2048;
  type->SoundsPerBank = 256;
  TSET* added = type.get();
  AddBankType(std::move(type), *BankTypes);
  SetConfirmDialog(std::make_unique<RecordingConfirmDialog>());
  SetProgressWindow(std::make_unique<RecordingProgressWindow>());
  return added;
}

void OpenFullBanks(TSET* type) {
  for (int i = 0; i < kBankWindowSlots; ++i) {
    BankWindow* window = BankWindowTable[TakeFreeBankSlot()];
    window->ShowWindow();
    window->SetBankType(type);
    window->SetBankName("Large " + std::to_string(i));
    int k = 0;
    for (SoundNode* node = window->SoundList.get(); node; node = node->Next.get(), ++k) {
      node->Empty = 0;
      for (std::size_t b = 0; b < node->Data.size(); ++b)
        node->Data[b] = static_cast<std::uint8_t>(b * 7 + k);
      SetSoundName(*node, "Sound " + std::to_string(k));
    }
  }
}

// Restores the snapshot into a table of its own and closes what it opened.
void Reload(const std::string& path) {
  std::array<BankWindow*, kBankWindowSlots> kept{};
  for (int slot = 1; slot <= kBankWindowSlots; ++slot) kept[slot - 1] = BankWindowTable[slot];
  BankWindowTable.Clear();
  LoadSnapshot(path);
  for (int slot = 1; slot <= kBankWindowSlots; ++slot)
    if (BankWindowTable[slot]) CloseBankWindow(BankWindowTable[slot]);
  for (int slot = 1; slot <= kBankWindowSlots; ++slot) BankWindowTable[slot] = kept[slot - 1];
}

double SecondsOfPlainFile(const std::string& path, const std::string& bytes,
                          benchmark::IterationCount iterations) {
  return SecondsOf(iterations, [&] {
    ReplaceFileContents(path, bytes);
    const std::vector<std::uint8_t> back = ReadWholeFile(path);
    benchmark::DoNotOptimize(back.data());
  });
}

void SnapshotSaveAndLoad(benchmark::State& state) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("pw-bank-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::string path = (folder / "eight.snp").string();
  OpenFullBanks(AddLargeType());
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    SaveSnapshot(path);
    Reload(path);
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const std::string bytes = ReadFileBytes(path).value_or("");
  ReportRatio(state, seconds / SecondsOfPlainFile((folder / "plain.bin").string(), bytes, state.iterations()),
              2);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
  state.SetLabel(std::to_string(bytes.size()) + " bytes");
  for (int slot = 1; slot <= kBankWindowSlots; ++slot)
    if (BankWindowTable[slot]) CloseBankWindow(BankWindowTable[slot]);
  BankTypes.reset();
  std::filesystem::remove_all(folder);
}

BENCHMARK(SnapshotSaveAndLoad)->Unit(benchmark::kMillisecond);

}  // namespace
