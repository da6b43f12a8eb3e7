// ImportSounds of the real Prophet '08 program dump (256 messages, data format 8) from its file,
// against the codec's own decode of the same 256 payloads into a preallocated buffer. The ratio is
// the import's time over the decode's, both measured in the same run: what the import costs beyond
// the decoding it cannot avoid (reading the file, stripping the framing, matching, the list).
#include <benchmark/benchmark.h>

#include <stdexcept>
#include <vector>

#include "bench/support/ratio.h"
#include "core/banktype/TSET.h"
#include "core/codec/bank_type_coding.h"
#include "core/codec/codec.h"
#include "core/import/import_sounds.h"
#include "tests/core/import/instrument_types.h"

namespace {

const std::string& DumpFile() {
  static const std::string path = SysExFixture("dsi-prophet08-programs.syx");
  return path;
}

// The payload of every message: the bytes between the type's header and the closing F7.
std::vector<std::vector<std::uint8_t>> Payloads(const std::vector<std::uint8_t>& file, std::size_t header) {
  std::vector<std::vector<std::uint8_t>> payloads;
  for (std::size_t at = 0; at < file.size();) {
    std::size_t end = at;
    while (end < file.size() && file[end] != 0xF7) ++end;
    if (end - at > header)
      payloads.emplace_back(file.begin() + static_cast<std::ptrdiff_t>(at + header),
                            file.begin() + static_cast<std::ptrdiff_t>(end));
    at = end + 1;
  }
  return payloads;
}

double SecondsOfDecoding(const TSET& type, benchmark::IterationCount times) {
  const std::vector<std::uint8_t> file = ReadWholeFile(DumpFile());
  if (file.empty()) throw std::runtime_error("no Prophet '08 dump; set PW_SOURCE_DIR to the repository");
  const auto payloads = Payloads(file, 6);
  const BankTypeCoding coding(type);
  std::size_t total = 0;
  for (const auto& payload : payloads) total += DecodedSize(payload.size(), coding.Coding());
  std::vector<std::uint8_t> sounds(total);
  return SecondsOf(times, [&] {
    std::span<std::uint8_t> out(sounds);
    for (const auto& payload : payloads) {
      const std::size_t size = DecodedSize(payload.size(), coding.Coding());
      DecodeSoundDataInto(payload, out.first(size), coding.Coding());
      out = out.subspan(size);
    }
    benchmark::DoNotOptimize(sounds.data());
    benchmark::ClobberMemory();
  });
}

void Import(benchmark::State& state, const char* formatName) {
  const std::unique_ptr<TSET> type = MakeProphet08Type();
  const ImportFormat& format = FormatOf(*type, formatName);
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    SoundList list = ImportSounds(DumpFile(), {}, 0, *type, format);
    if (!list) state.SkipWithError("nothing imported");
    benchmark::DoNotOptimize(list.get());
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  ReportRatio(state, seconds / SecondsOfDecoding(*type, state.iterations()), 2);
  state.SetLabel(formatName);
}

BENCHMARK_CAPTURE(Import, strip_and_decode, "SysEx File")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Import, match_headers_and_decode, "Raw SysEx File")->Unit(benchmark::kMicrosecond);

}  // namespace
