// ImportSounds of a 1 MB file, against a plain read of the same file in the same run. The counter
// x_read is the import's time over the time of reading the whole file with TFileStream;
// x_read_used over reading the first 3 x 65000 bytes, all that an import takes from a file.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/banktype/TSLIST.h"
#include "core/import/import_sounds.h"
#include "core/sounds/huge_buffer.h"
#include "platform/classlib/base/streams.h"
#include "tests/core/import/instrument_types.h"

namespace {

constexpr std::size_t kFileSize = 1 << 20;

// The Prophet '08 dump repeated up to 1 MB.
const std::string& BenchFile() {
  static const std::string path = [] {
    std::ifstream in(SysExFixture("dsi-prophet08-programs.syx"), std::ios::binary);
    const std::vector<char> dump((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (dump.empty()) throw std::runtime_error("no Prophet '08 dump; set PW_SOURCE_DIR to the repository");
    const std::string file = (std::filesystem::temp_directory_path() / "pw-import-bench.syx").string();
    std::ofstream out(file, std::ios::binary);
    for (std::size_t written = 0; written < kFileSize; written += dump.size())
      out.write(dump.data(), static_cast<std::streamsize>(std::min(dump.size(), kFileSize - written)));
    return file;
  }();
  return path;
}

double SecondsOfReading(std::int64_t bytes, benchmark::IterationCount iterations) {
  std::vector<std::uint8_t> buffer(static_cast<std::size_t>(bytes));
  const auto start = std::chrono::steady_clock::now();
  for (benchmark::IterationCount i = 0; i < iterations; ++i) {
    TFileStream file(BenchFile(), fmOpenRead);
    benchmark::DoNotOptimize(file.Read(buffer.data(), bytes));
    benchmark::ClobberMemory();
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Import(benchmark::State& state, const char* formatName) {
  const std::unique_ptr<TSET> type = MakeProphet08Type();
  const ImportFormat& format = FormatOf(*type, formatName);
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    SoundList list = ImportSounds(BenchFile(), {}, 0, *type, format);
    if (!list) state.SkipWithError("nothing imported");
    benchmark::DoNotOptimize(list.get());
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  state.counters["x_read"] = seconds / SecondsOfReading(kFileSize, state.iterations());
  state.counters["x_read_used"] = seconds / SecondsOfReading(HugeBuffer::kCapacity, state.iterations());
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * HugeBuffer::kCapacity);
}

void ReadWholeFile(benchmark::State& state) {
  std::vector<std::uint8_t> buffer(kFileSize);
  for (auto _ : state) {
    TFileStream file(BenchFile(), fmOpenRead);
    benchmark::DoNotOptimize(file.Read(buffer.data(), static_cast<std::int64_t>(buffer.size())));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(kFileSize));
}

BENCHMARK_CAPTURE(Import, strip_and_decode, "SysEx File")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Import, raw_header_match, "Raw SysEx File")->Unit(benchmark::kMillisecond);
BENCHMARK(ReadWholeFile)->Unit(benchmark::kMillisecond);

}  // namespace
