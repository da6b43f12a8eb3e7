#include "tests/support/sysex_fixtures/sysex_fixtures.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

std::vector<std::uint8_t> SysExFixtureBytes(const std::string& fileName) {
  const char* root = std::getenv("PW_SOURCE_DIR");
  std::ifstream file(std::string(root ? root : ".") + "/../shared/fixtures/sysex/" + fileName,
                     std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::vector<std::vector<std::uint8_t>> SplitSysExMessages(const std::vector<std::uint8_t>& bytes) {
  std::vector<std::vector<std::uint8_t>> messages;
  for (auto at = std::find(bytes.begin(), bytes.end(), 0xF0); at != bytes.end();) {
    auto end = std::find(at, bytes.end(), 0xF7);
    if (end != bytes.end()) ++end;
    messages.emplace_back(at, end);
    at = std::find(end, bytes.end(), 0xF0);
  }
  return messages;
}

std::string HexPairs(const std::vector<std::uint8_t>& bytes) {
  std::string text;
  char pair[3];
  for (std::uint8_t b : bytes) {
    std::snprintf(pair, sizeof pair, "%02X", b);
    text += pair;
  }
  return text;
}
