#include "platform/classlib/streaming/extended_decimal.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace {

// Known x87 encodings: mantissa bytes (integer bit explicit) then sign and biased exponent.
struct Known {
  const char* text;
  ExtendedBytes bytes;
};

const Known kKnown[] = {
    {"1.0", {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80, 0xFF, 0x3F}},
    {"0.5", {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80, 0xFE, 0x3F}},
    {"-2.0", {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80, 0x00, 0xC0}},
    {"10.0", {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xA0, 0x02, 0x40}},
    {"0.1", {0xCD, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xFB, 0x3F}},
    {"3.14159265358979323846", {0x35, 0xC2, 0x68, 0x21, 0xA2, 0xDA, 0x0F, 0xC9, 0x00, 0x40}},
    {"0.0", {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
    {"-0.0", {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80}},
    {"1.18973149535723176502E+4932", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0x7F}},
    {"3.36210314311209350626E-4932", {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80, 0x01, 0x00}},
    {"4.0E-4951", {0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
};

TEST(ExtendedDecimal, ConvertsKnownValues) {
  for (const Known& k : kKnown) EXPECT_EQ(DecimalToExtended(k.text), k.bytes) << k.text;
}

TEST(ExtendedDecimal, WritesShortestTextThatReadsBack) {
  struct Case {
    const char* text;
    const char* shortest;
  };
  const Case cases[] = {
      {"1", "1.0"},
      {"0.5", "0.5"},
      {"-2", "-2.0"},
      {"0.1", "0.1"},
      {"1234.5", "1234.5"},
      {"1e20", "100000000000000000000.0"},
      {"1e21", "1.0E+21"},
      {"0.00001", "0.00001"},
      {"0.000001", "1.0E-6"},
      {"-0", "-0.0"},
      {"3.6e-4951", "4.0E-4951"},
  };
  for (const Case& c : cases) {
    std::optional<ExtendedBytes> value = DecimalToExtended(c.text);
    ASSERT_TRUE(value) << c.text;
    EXPECT_EQ(ExtendedToDecimal(*value), c.shortest) << c.text;
  }
}

TEST(ExtendedDecimal, RefusesMalformedAndOutOfRangeText) {
  const char* bad[] = {"",    "-",  ".",   "1e",      "1e+",       "1.2.3",
                       "abc", "1x", "--1", "1.2e3.4", "1.19e4932", "1e99999999"};
  for (const char* text : bad) EXPECT_FALSE(DecimalToExtended(text)) << text;
  EXPECT_EQ(DecimalToExtended("1e-99999999"), DecimalToExtended("0"));
  EXPECT_FALSE(DecimalToExtended(std::string(4001, '1')));
}

// An encoding that no reading gives (a pseudo-denormal, an unnormal) never reads back as itself,
// so its text carries all 21 digits of its exact value.
TEST(ExtendedDecimal, WritesEncodingsInNoCanonicalFormWithAllDigits) {
  const Known cases[] = {
      {"3.36210314311209350626E-4932", {0, 0, 0, 0, 0, 0, 0, 0x80, 0x00, 0x00}},
      {"6.72420628622418701216E-4932", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}},
      {"0.5", {0, 0, 0, 0, 0, 0, 0, 0x40, 0xFF, 0x3F}},
      {"0.500000000000000000108", {1, 0, 0, 0, 0, 0, 0, 0x40, 0xFF, 0x3F}},
      {"6.44954735970369255944E+4912", {1, 0, 0, 0, 0, 0, 0, 0, 0xFE, 0x7F}},
  };
  for (const Known& c : cases) EXPECT_EQ(ExtendedToDecimal(c.bytes), c.text) << c.text;
}

TEST(ExtendedDecimal, GivesNoTextForInfinityOrNaN) {
  EXPECT_FALSE(ExtendedToDecimal({0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x7F}));
  EXPECT_FALSE(ExtendedToDecimal({0, 0, 0, 0, 0, 0, 0, 0xC0, 0xFF, 0xFF}));
}

// Where long double is the x87 format, the C library's correctly rounded strtold is an
// independent reference for random decimal texts and for our shortest output.
bool LongDoubleIsExtended() {
  return std::numeric_limits<long double>::digits == 64 &&
         std::numeric_limits<long double>::max_exponent == 16384;
}

ExtendedBytes BytesOf(long double value) {
  ExtendedBytes bytes{};
  std::memcpy(bytes.data(), &value, bytes.size());
  return bytes;
}

TEST(ExtendedDecimal, AgreesWithTheCLibraryOnRandomValues) {
  if (!LongDoubleIsExtended()) GTEST_SKIP() << "long double is not the 80-bit format here";
  std::mt19937_64 random(20261227);
  std::uniform_int_distribution<int> digitCount(1, 30), digit(0, 9), exponent(-4970, 4940);
  for (int i = 0; i < 3000; ++i) {
    std::string text = (i % 2 ? "-" : "");
    int count = digitCount(random);
    for (int d = 0; d < count; ++d) {
      text += static_cast<char>('0' + digit(random));
      if (d == 0) text += '.';
    }
    text += "E" + std::to_string(i < 1000 ? exponent(random) % 40 : exponent(random));
    long double reference = std::strtold(text.c_str(), nullptr);
    std::optional<ExtendedBytes> ours = DecimalToExtended(text);
    if (reference == std::numeric_limits<long double>::infinity() ||
        reference == -std::numeric_limits<long double>::infinity()) {
      EXPECT_FALSE(ours) << text;
      continue;
    }
    ASSERT_TRUE(ours) << text;
    EXPECT_EQ(*ours, BytesOf(reference)) << text;
  }
}

TEST(ExtendedDecimal, ShortestTextReadsBackExactlyForRandomBitPatterns) {
  if (!LongDoubleIsExtended()) GTEST_SKIP() << "long double is not the 80-bit format here";
  std::mt19937_64 random(4932);
  for (int i = 0; i < 300; ++i) {
    std::uint64_t mantissa = random() | (i % 10 ? std::uint64_t{1} << 63 : 0);
    int field = static_cast<int>(random() % 0x7FFF);
    if (field != 0) mantissa |= std::uint64_t{1} << 63;  // normal numbers only carry the integer bit
    ExtendedBytes value{};
    for (int b = 0; b < 8; ++b)
      value[static_cast<std::size_t>(b)] = static_cast<std::uint8_t>(mantissa >> (8 * b));
    value[8] = static_cast<std::uint8_t>(field);
    value[9] = static_cast<std::uint8_t>((field >> 8) | (i % 2 ? 0x80 : 0));
    if (field == 0 && (mantissa >> 63) != 0) continue;  // pseudo-denormal: not canonical
    std::optional<std::string> text = ExtendedToDecimal(value);
    ASSERT_TRUE(text);
    EXPECT_NE(text->find('.'), std::string::npos) << *text;
    EXPECT_EQ(DecimalToExtended(*text), value) << *text;
    EXPECT_EQ(BytesOf(std::strtold(text->c_str(), nullptr)), value) << *text;
  }
}

}  // namespace
