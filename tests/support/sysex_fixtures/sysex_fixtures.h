// The real dumps of the shared fixtures for tests and benchmarks: a file's bytes, cut into its
// SysEx messages, and bytes written as hex digit pairs (as templates and scripts spell them).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A file of ../shared/fixtures/sysex beside the source tree (PW_SOURCE_DIR); empty when missing.
std::vector<std::uint8_t> SysExFixtureBytes(const std::string& fileName);
// Each message from F0 up to and including its F7 (the last may end without one); bytes outside
// a message are left out.
std::vector<std::vector<std::uint8_t>> SplitSysExMessages(const std::vector<std::uint8_t>& bytes);
// "F07D00": two upper-case digits per byte.
std::string HexPairs(const std::vector<std::uint8_t>& bytes);
