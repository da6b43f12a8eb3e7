// Every data format against vectors made by an independent script (golden_vectors.py) from the
// public descriptions of these encodings.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/codec/codec.h"
#include "tests/core/codec/test_bytes.h"

namespace {

const char kVectors[] = "tests/core/codec/golden_vectors.txt";
const char kScript[] = "tests/core/codec/golden_vectors.py";

struct Vector {
  int format = 0;
  std::int32_t sounds = 1;
  std::vector<std::uint8_t> bitCounts;
  Bytes data;
  Bytes payload;
  std::string line;
};

std::vector<std::uint8_t> BitCountsOf(const std::string& text) {
  std::vector<std::uint8_t> counts;
  if (text == "-") return counts;
  std::stringstream in(text);
  for (std::string item; std::getline(in, item, ',');)
    counts.push_back(static_cast<std::uint8_t>(std::stoi(item)));
  return counts;
}

std::vector<Vector> ReadVectors(const std::string& path) {
  std::ifstream in(path);
  std::vector<Vector> vectors;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::stringstream fields(line);
    Vector v;
    std::string bits, data, payload;
    fields >> v.format >> v.sounds >> bits >> data >> payload;
    v.bitCounts = BitCountsOf(bits);
    v.data = HexBytes(data);
    v.payload = HexBytes(payload);
    v.line = line.substr(0, 80);
    vectors.push_back(std::move(v));
  }
  return vectors;
}

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(GoldenVectors, EveryFormatEncodesAndDecodesAsDescribed) {
  const std::vector<Vector> vectors = ReadVectors(SourcePath(kVectors));
  ASSERT_GT(vectors.size(), 100u);
  std::vector<bool> seen(15);
  for (const Vector& v : vectors) {
    SCOPED_TRACE(v.line);
    SoundCoding coding;
    coding.DataFormat = static_cast<std::uint8_t>(v.format);
    coding.SoundsPerBank = v.sounds;
    coding.BitCounts = v.bitCounts;
    EXPECT_EQ(EncodeSoundData(v.data, coding), v.payload);
    EXPECT_EQ(EncodedSize(v.data.size(), coding), v.payload.size());
    // Bit-stream formats may decode a padded byte more than was encoded; it is zero.
    Bytes decoded = DecodeSoundData(v.payload, coding);
    ASSERT_GE(decoded.size(), v.data.size());
    EXPECT_EQ(Bytes(decoded.begin(), decoded.begin() + static_cast<std::ptrdiff_t>(v.data.size())), v.data);
    EXPECT_EQ(std::count(decoded.begin() + static_cast<std::ptrdiff_t>(v.data.size()), decoded.end(), 0),
              static_cast<std::ptrdiff_t>(decoded.size() - v.data.size()));
    seen[static_cast<std::size_t>(v.format)] = true;
  }
  for (int format = 1; format <= 14; ++format) EXPECT_TRUE(seen[static_cast<std::size_t>(format)]) << format;
}

TEST(GoldenVectors, CommittedFileIsWhatTheScriptMakes) {
  if (std::system("python3 --version > /dev/null 2>&1") != 0) GTEST_SKIP() << "python3 is not installed";
  const std::string command = "python3 '" + SourcePath(kScript) + "'";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  ASSERT_TRUE(pipe);
  std::string made;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0;) made.append(buffer, n);
  EXPECT_EQ(made, ReadText(SourcePath(kVectors))) << "run " << kScript << " " << kVectors;
}

}  // namespace
