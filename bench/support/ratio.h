// What every benchmark reports: the ratio it stands for (its time over its baseline's, both
// measured in the same run) in the counter "ratio", and the goal that ratio is held to in "goal"
// (left out where there is none). bench/run collects both into one table.
#pragma once

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <vector>

inline void ReportRatio(benchmark::State& state, double ratio, double goal = 0) {
  state.counters["ratio"] = ratio;
  if (goal > 0) state.counters["goal"] = goal;
}

// Seconds that Times calls of Work take.
template <class Work>
double SecondsOf(benchmark::IterationCount times, Work work) {
  const auto start = std::chrono::steady_clock::now();
  for (benchmark::IterationCount i = 0; i < times; ++i) work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Two buffers in one block, the second half a page off the first's page alignment, so that
// copying from one to the other never meets 4 KiB aliasing (which slows memcpy down several times
// over and would make a baseline depend on where the allocator happened to put its buffers).
class BufferPair {
 public:
  BufferPair(std::size_t firstSize, std::size_t secondSize)
      : block_(Offset(firstSize) + secondSize),
        first_(block_.data(), firstSize),
        second_(block_.data() + Offset(firstSize), secondSize) {}
  std::span<std::uint8_t> First() { return first_; }
  std::span<std::uint8_t> Second() { return second_; }

 private:
  static constexpr std::size_t kPage = 4096;
  static std::size_t Offset(std::size_t firstSize) {
    return (firstSize + kPage - 1) / kPage * kPage + kPage / 2;
  }
  std::vector<std::uint8_t> block_;
  std::span<std::uint8_t> first_, second_;
};

// Memcpy of Size bytes between preallocated buffers, Times times.
inline double SecondsOfMemcpy(std::size_t size, benchmark::IterationCount times) {
  BufferPair buffers(size, size);
  std::fill(buffers.First().begin(), buffers.First().end(), 0x5A);
  std::fill(buffers.Second().begin(), buffers.Second().end(), 0);
  return SecondsOf(times, [&] {
    std::memcpy(buffers.Second().data(), buffers.First().data(), size);
    benchmark::DoNotOptimize(buffers.Second().data());
    benchmark::ClobberMemory();
  });
}

// The whole file with one read of its size: the least any reader of the file has to do.
inline std::vector<std::uint8_t> ReadWholeFile(const std::string& path) {
  std::vector<std::uint8_t> bytes;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return bytes;
  struct stat info {};
  if (::fstat(fd, &info) == 0) {
    bytes.resize(static_cast<std::size_t>(info.st_size));
    std::size_t done = 0;
    while (done < bytes.size()) {
      const ssize_t got = ::read(fd, bytes.data() + done, bytes.size() - done);
      if (got <= 0) break;
      done += static_cast<std::size_t>(got);
    }
    bytes.resize(done);
  }
  ::close(fd);
  return bytes;
}
