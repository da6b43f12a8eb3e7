/*
 * Reports memory and resource figures, all drawn from one snapshot function. That function returns
 * the fixed figures if set, otherwise reads the kernel's count afresh at each call. The public
 * queries then narrow the snapshot to the width or kind asked for.
 */
#include "platform/os/system_info.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <mutex>
#include <string>

namespace {

struct InfoState {
  std::mutex lock;
  std::optional<SystemInfo> fixed;
};

InfoState& infoState() {
  static InfoState instance;
  return instance;
}

// "MemAvailable:   123456 kB" from /proc/meminfo; 0 when it cannot be read.
std::uint64_t availableMemoryBytes() {
  std::ifstream in("/proc/meminfo");
  constexpr std::string_view kField = "MemAvailable:";
  for (std::string line; std::getline(in, line);) {
    if (!line.starts_with(kField)) continue;
    // "MemAvailable:   2048 kB" yields 2048, then 2097152 bytes.
    const std::size_t digits = line.find_first_of("0123456789", kField.size());
    if (digits == std::string::npos) return 0;
    std::uint64_t kilobytes = 0;
    const auto [end, error] = std::from_chars(line.data() + digits, line.data() + line.size(), kilobytes);
    // Rejects a count whose product with 1024 would not fit in 64 bits.
    if (error != std::errc() || kilobytes > UINT64_MAX / 1024) return 0;
    return kilobytes * 1024;
  }
  return 0;
}

// Caps instead of cutting off high bits: 5 GiB gives 4294967295, where a plain cast would give 1
// GiB.
std::uint32_t clampedTo32(std::uint64_t value) {
  return static_cast<std::uint32_t>(std::min<std::uint64_t>(value, UINT32_MAX));
}

}  // namespace

SystemInfo CurrentSystemInfo() {
  {
    // The lock covers only the check and copy of the fixed figures and is released before the file
    // is read.
    InfoState& s = infoState();
    std::lock_guard guard(s.lock);
    if (s.fixed) return *s.fixed;
  }
  SystemInfo info;
  info.freeMemoryBytes = availableMemoryBytes();
  // No separate block size is measured, so live figures give the same number for both.
  info.largestFreeBlockBytes = info.freeMemoryBytes;
  return info;
}

void SetSystemInfoForTests(std::optional<SystemInfo> info) {
  InfoState& s = infoState();
  std::lock_guard guard(s.lock);
  s.fixed = info;
}

std::uint32_t GetFreeSpace(std::uint16_t) {
  return clampedTo32(CurrentSystemInfo().freeMemoryBytes);
}

std::uint32_t GlobalCompact(std::uint32_t) {
  return clampedTo32(CurrentSystemInfo().largestFreeBlockBytes);
}

std::uint16_t GetFreeSystemResources(std::uint16_t kind) {
  const SystemInfo info = CurrentSystemInfo();
  switch (kind) {
    case GFSR_SYSTEMRESOURCES:
      return std::min(info.freeGdiPercent, info.freeUserPercent);
    case GFSR_GDIRESOURCES:
      return info.freeGdiPercent;
    case GFSR_USERRESOURCES:
      return info.freeUserPercent;
    default:
      return 0;
  }
}
