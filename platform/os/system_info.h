// Free memory and resources, as the About window shows them. The figures come from a service
// that tests replace; the live one reads the kernel's MemAvailable and, having no GDI or USER
// heaps to run out of, reports those resources 100% free.
#pragma once

#include <cstdint>
#include <optional>

struct SystemInfo {
  std::uint64_t freeMemoryBytes = 0;
  std::uint64_t largestFreeBlockBytes = 0;
  std::uint16_t freeGdiPercent = 100;
  std::uint16_t freeUserPercent = 100;
};

// The figures now: the test's, or the live ones.
SystemInfo CurrentSystemInfo();
// Fixed figures until called again with nullopt.
void SetSystemInfoForTests(std::optional<SystemInfo> info);

// Free memory in bytes (flags ignored), at most 0xFFFFFFFF.
std::uint32_t GetFreeSpace(std::uint16_t flags);
// The largest free block in bytes, at most 0xFFFFFFFF; nothing is compacted.
std::uint32_t GlobalCompact(std::uint32_t minFree);

inline constexpr std::uint16_t GFSR_SYSTEMRESOURCES = 0;
inline constexpr std::uint16_t GFSR_GDIRESOURCES = 1;
inline constexpr std::uint16_t GFSR_USERRESOURCES = 2;
// The free percentage of one kind; for the system kind the lower of both; 0 for unknown kinds.
std::uint16_t GetFreeSystemResources(std::uint16_t kind);
