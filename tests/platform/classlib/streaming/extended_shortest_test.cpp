#include "platform/classlib/streaming/extended_shortest.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "platform/classlib/streaming/extended_decimal.h"

namespace {

struct Encoded {
  int field;
  std::uint64_t mantissa;
};

// Random values from every binade: full mantissas, short ones (many trailing zeros, where
// decimal ties live), binade edges, denormals, and values read from short decimal texts.
Encoded RandomValue(std::mt19937_64& random) {
  const int field = static_cast<int>(random() % 0x7FFF);
  const std::uint64_t top = std::uint64_t{1} << 63;
  switch (random() % 6) {
    case 0:
      return {field, top | (random() % 1000) << (random() % 54)};
    case 1:
      return {field == 0 ? 1 : field, random() % 2 ? top : ~std::uint64_t{0}};
    case 2:
      return {0, (random() >> (random() % 64)) & ~top};
    case 3: {
      char text[64];
      std::snprintf(text, sizeof text, "%u.%uE%d", static_cast<unsigned>(random() % 1000),
                    static_cast<unsigned>(random() % 1000), static_cast<int>(random() % 9800) - 4900);
      const std::optional<ExtendedBytes> value = DecimalToExtended(text);
      std::uint64_t mantissa = 0;
      for (int b = 7; b >= 0; --b) mantissa = mantissa << 8 | (*value)[static_cast<std::size_t>(b)];
      return {((*value)[9] & 0x7F) << 8 | (*value)[8], mantissa};
    }
    default:
      return {field, field == 0 ? random() & ~top : random() | top};
  }
}

TEST(ExtendedShortest, FastPathGivesTheDigitsOfExactArithmetic) {
  std::mt19937_64 random(4951);
  for (int i = 0; i < 4000; ++i) {
    Encoded v = RandomValue(random);
    if (i % 10 == 0) v.mantissa ^= std::uint64_t{1} << 63;  // unnormals and pseudo-denormals too
    if (v.mantissa == 0 || v.field == 0x7FFF) continue;
    ASSERT_EQ(ShortestDigits(v.field, v.mantissa), ShortestDigitsExactly(v.field, v.mantissa))
        << v.field << " " << std::hex << v.mantissa;
  }
}

// Where long double is the x87 format, the C library's correctly rounded printf and strtold say
// independently which rounding to n digits is the first that reads back.
bool LongDoubleIsExtended() {
  return std::numeric_limits<long double>::digits == 64 &&
         std::numeric_limits<long double>::max_exponent == 16384;
}

DecimalDigits LibraryShortest(long double value) {
  char text[64];
  for (int n = 1;; ++n) {
    std::snprintf(text, sizeof text, "%.*Le", n - 1, value);
    if (std::strtold(text, nullptr) == value || n == 21) break;
  }
  DecimalDigits digits;
  const char* exponent = std::strchr(text, 'e');
  digits.Power = std::atol(exponent + 1);
  for (const char* c = text; c < exponent; ++c)
    if (*c >= '0' && *c <= '9') digits.Digits += *c;
  return digits;
}

TEST(ExtendedShortest, AgreesWithTheCLibrary) {
  if (!LongDoubleIsExtended()) GTEST_SKIP() << "long double is not the 80-bit format here";
  std::mt19937_64 random(1952);
  for (int i = 0; i < 3000; ++i) {
    const Encoded v = RandomValue(random);
    if (v.mantissa == 0 || v.field == 0x7FFF || (v.field == 0) != (v.mantissa >> 63 == 0)) continue;
    long double value = 0;
    std::memcpy(&value, &v.mantissa, 8);
    const std::uint16_t field = static_cast<std::uint16_t>(v.field);
    std::memcpy(reinterpret_cast<char*>(&value) + 8, &field, 2);
    ASSERT_EQ(ShortestDigits(v.field, v.mantissa), LibraryShortest(value)) << static_cast<double>(value);
  }
}

}  // namespace
