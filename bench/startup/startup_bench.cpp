// Start-up with a bank-type file of 500 bank types, each with 3 edition layouts of 60 controls,
// against reading that file's bytes in one read and walking them once. The ratio is the first's
// time over the second's, both measured in the same run; the counter "types" is how many types the
// start-up loaded (all 500, or the generator is broken). Shutdown (the settings file write) is not
// timed. Without an edition layer the layouts are read but not built.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>

#include "bench/support/ratio.h"
#include "core/banks/bank_window.h"
#include "core/banks/bank_window_table.h"
#include "core/banktype/TSLIST.h"
#include "core/banktype/banktype_file.h"
#include "core/banktype/banktype_validation.h"
#include "core/common/confirm.h"
#include "core/common/progress.h"
#include "core/startup/startup.h"
#include "core/startup/system_midi_ports.h"
#include "platform/os/files.h"
#include "tests/core/banktype/banktype_samples.h"
#include "tests/core/startup/plain_startup_host.h"

namespace {

namespace fs = std::filesystem;

ComponentRecord LayoutOf60Controls(const std::string& caption) {
  ComponentRecord root = SampleLayout(caption);
  root.children.clear();
  for (int i = 0; i < 60; ++i) {
    ComponentRecord control;
    control.className = "TMYEDIT";
    control.name = "Alpha" + std::to_string(i + 1);
    control.properties.push_back(Property("Left", ValueType::Int16, 5 + 40 * (i % 10)));
    control.properties.push_back(Property("Top", ValueType::Int16, 5 + 30 * (i / 10)));
    control.properties.push_back(Property("Lsb", ValueType::Int16, i));
    control.properties.push_back(Property("Hint", ValueType::String, 0, "Parameter " + std::to_string(i)));
    root.children.push_back(control);
  }
  return root;
}

fs::path MakeFolder(const std::string& name) {
  const fs::path folder =
      fs::temp_directory_path() / ("pw_startup_bench_" + std::to_string(::getpid()) + name);
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

// The sample's variants that the loader accepts (some place a parameter outside the sound).
std::vector<int> LoadableSeeds() {
  std::vector<int> seeds;
  for (int seed = 0; seed < 7; ++seed)
    if (!CheckBankType(*MakeSampleBankType("Probe", seed))) seeds.push_back(seed);
  return seeds;
}

constexpr int kTypeCount = 500;

fs::path FolderWith500Types() {
  const fs::path folder = MakeFolder("_full");
  const std::vector<int> seeds = LoadableSeeds();
  TSLIST list;
  for (int i = 0; i < kTypeCount; ++i) {
    auto type =
        MakeSampleBankType("Type " + std::to_string(i), seeds[static_cast<std::size_t>(i) % seeds.size()]);
    type->EditionWindows.Items.clear();
    for (int k = 0; k < 3; ++k) {
      const std::string caption = "Edit " + std::to_string(i) + "." + std::to_string(k);
      type->EditionWindows.Items.push_back({LayoutOf60Controls(caption), caption, nullptr});
    }
    AddBankType(std::move(type), list);
  }
  SaveBankTypes((folder / "PWUSER.INI").string(), list);
  return folder;
}

// Seconds per start-up in Folder, ShutDown left out of the time.
double TimeStartUp(const fs::path& folder, benchmark::State* state, int runs) {
  SetProgramDirForTests(folder.string());
  PlainStartUpHost host;
  double total = 0;
  auto once = [&] {
    const auto start = std::chrono::steady_clock::now();
    StartUp(host);
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ShutDown(host);
    BankWindowTable.Clear();
  };
  if (state) {
    for (auto _ : *state) {
      once();
      state->SetIterationTime(total);
      total = 0;
    }
  } else {
    for (int i = 0; i < runs; ++i) once();
  }
  return total / runs;
}

// One read of the whole file and one pass over its bytes.
double SecondsOfReadingAndWalking(const fs::path& file, int runs) {
  std::uint64_t sum = 0;
  const double seconds = SecondsOf(runs, [&] {
    for (const std::uint8_t byte : ReadWholeFile(file.string())) sum += byte;
    benchmark::DoNotOptimize(sum);
  });
  return seconds / runs;
}

void BM_StartUpWith500BankTypes(benchmark::State& state) {
  SetConfirmDialog(std::make_unique<RecordingConfirmDialog>());
  SetProgressWindow(std::make_unique<RecordingProgressWindow>());
  const fs::path full = FolderWith500Types();
  const double startUp = TimeStartUp(full, nullptr, 3);
  const double reading = SecondsOfReadingAndWalking(full / "PWUSER.INI", 20);
  {
    PlainStartUpHost host;
    StartUp(host);
    state.counters["types"] = BankTypes ? BankTypes->Count() : 0;
    ShutDown(host);
    BankWindowTable.Clear();
  }
  TimeStartUp(full, &state, 0);
  ReportRatio(state, startUp / reading, 10);
  state.SetLabel(std::to_string(fs::file_size(full / "PWUSER.INI")) + " bytes of bank types");
  SetProgramDirForTests(std::nullopt);
  fs::remove_all(full);
}
BENCHMARK(BM_StartUpWith500BankTypes)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
