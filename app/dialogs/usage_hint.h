// The usage hints the hint window shows, without a window: which kind shows what, and when not.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

struct UsageHint {
  std::string Caption;
  std::string Text;  // lines separated by carriage returns
  bool operator==(const UsageHint&) const = default;
};

// The bank window's sound grid asks for this kind whenever it lays the grid out.
inline constexpr std::uint8_t kSoundGridHint = 2;

// The hint of Kind; nullopt for a kind without one, or for the grid while its help is hidden.
std::optional<UsageHint> UsageHintFor(std::uint8_t kind, bool hideBankHelp);
