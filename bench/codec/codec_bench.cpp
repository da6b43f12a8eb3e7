// Each data format one direction at a time, into buffers sized once before the run, at 64 KiB and
// 1 MiB of sound data, against memcpy of the same 64 KiB or 1 MiB into a preallocated buffer.
// The ratio is the coder's time over memcpy's, both measured in the same run.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "bench/support/ratio.h"
#include "core/codec/codec.h"

namespace {

const std::vector<std::uint8_t> kBitCounts{7, 8, 1, 4, 5, 2, 3, 6, 8, 7};

bool IsBitStream(std::uint8_t format) {
  return format == 4 || format == 5 || format == 10 || format == 12;
}

SoundCoding CodingOf(std::uint8_t format) {
  SoundCoding coding;
  coding.DataFormat = format;
  coding.SoundsPerBank = 16;
  coding.BitCounts = kBitCounts;
  return coding;
}

std::vector<std::uint8_t> RandomData(std::size_t size, std::uint8_t format) {
  std::mt19937 random(1);
  std::vector<std::uint8_t> data(size);
  for (std::size_t k = 0; k < size; ++k) {
    const unsigned bits = format == 4 || format == 5 ? kBitCounts[k % kBitCounts.size()] : 8;
    data[k] = static_cast<std::uint8_t>(random() & ((1u << bits) - 1));
  }
  return data;
}

void Finish(benchmark::State& state, double seconds, std::size_t size, std::uint8_t format, const char* way) {
  ReportRatio(state, seconds / SecondsOfMemcpy(size, state.iterations()), IsBitStream(format) ? 40 : 10);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
  state.SetLabel(std::string(way) + " format " + std::to_string(format) + ", " + std::to_string(size >> 10) +
                 " KiB");
}

void Encode(benchmark::State& state) {
  const auto format = static_cast<std::uint8_t>(state.range(0));
  const auto size = static_cast<std::size_t>(state.range(1));
  const SoundCoding coding = CodingOf(format);
  BufferPair buffers(size, EncodedSize(size, coding));
  const std::span<std::uint8_t> data = buffers.First(), payload = buffers.Second();
  const std::vector<std::uint8_t> random = RandomData(size, format);
  std::copy(random.begin(), random.end(), data.begin());
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    EncodeSoundDataInto(data, payload, coding);
    benchmark::DoNotOptimize(payload.data());
    benchmark::ClobberMemory();
  }
  Finish(state, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), size, format,
         "encode");
}

void Decode(benchmark::State& state) {
  const auto format = static_cast<std::uint8_t>(state.range(0));
  const auto size = static_cast<std::size_t>(state.range(1));
  const SoundCoding coding = CodingOf(format);
  const std::vector<std::uint8_t> encoded = EncodeSoundData(RandomData(size, format), coding);
  BufferPair buffers(encoded.size(), DecodedSize(encoded.size(), coding));
  const std::span<std::uint8_t> payload = buffers.First(), data = buffers.Second();
  std::copy(encoded.begin(), encoded.end(), payload.begin());
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    DecodeSoundDataInto(payload, data, coding);
    benchmark::DoNotOptimize(data.data());
    benchmark::ClobberMemory();
  }
  Finish(state, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), size, format,
         "decode");
}

void EveryFormatAndSize(benchmark::internal::Benchmark* b) {
  for (int format = 1; format <= 14; ++format)
    for (int size : {64 << 10, 1 << 20}) b->Args({format, size});
}

BENCHMARK(Encode)->Apply(EveryFormatAndSize)->Unit(benchmark::kMicrosecond);
BENCHMARK(Decode)->Apply(EveryFormatAndSize)->Unit(benchmark::kMicrosecond);

}  // namespace
