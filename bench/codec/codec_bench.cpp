// Encode + decode of a 1 MiB block in every data format, against memcpy of the same block.
// The counter x_memcpy is the format's time over memcpy's time, both measured in the same run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "core/codec/codec.h"

namespace {

constexpr std::size_t kBlockSize = 1 << 20;
const std::vector<std::uint8_t> kBitCounts{7, 8, 1, 4, 5, 2, 3, 6, 8, 7};

std::vector<std::uint8_t> Block(std::uint8_t format) {
  std::mt19937 random(1);
  std::vector<std::uint8_t> block(kBlockSize);
  for (std::size_t k = 0; k < block.size(); ++k) {
    const unsigned bits = format == 4 || format == 5 ? kBitCounts[k % kBitCounts.size()] : 8;
    block[k] = static_cast<std::uint8_t>(random() & ((1u << bits) - 1));
  }
  return block;
}

double SecondsOfMemcpy(const std::vector<std::uint8_t>& block, benchmark::IterationCount iterations) {
  std::vector<std::uint8_t> copy(block.size());
  const auto start = std::chrono::steady_clock::now();
  for (benchmark::IterationCount i = 0; i < iterations; ++i) {
    std::memcpy(copy.data(), block.data(), block.size());
    benchmark::DoNotOptimize(copy.data());
    benchmark::ClobberMemory();
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void EncodeDecode(benchmark::State& state) {
  SoundCoding coding;
  coding.DataFormat = static_cast<std::uint8_t>(state.range(0));
  coding.SoundsPerBank = 16;
  coding.BitCounts = kBitCounts;
  const std::vector<std::uint8_t> block = Block(coding.DataFormat);
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    std::vector<std::uint8_t> payload = EncodeSoundData(block, coding);
    std::vector<std::uint8_t> data = DecodeSoundData(payload, coding);
    benchmark::DoNotOptimize(data.data());
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  state.counters["x_memcpy"] = seconds / SecondsOfMemcpy(block, state.iterations());
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kBlockSize));
  state.SetLabel("format " + std::to_string(coding.DataFormat));
}

void Memcpy(benchmark::State& state) {
  const std::vector<std::uint8_t> block = Block(1);
  std::vector<std::uint8_t> copy(block.size());
  for (auto _ : state) {
    std::memcpy(copy.data(), block.data(), block.size());
    benchmark::DoNotOptimize(copy.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kBlockSize));
}

BENCHMARK(EncodeDecode)->DenseRange(1, 14)->Unit(benchmark::kMillisecond);
BENCHMARK(Memcpy)->Unit(benchmark::kMillisecond);

}  // namespace
