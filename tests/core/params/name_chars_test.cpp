// Sound-name characters and the instrument's character codes.
#include "core/params/name_chars.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "core/banktype/TSET.h"

namespace {

using Codes = std::array<std::uint8_t, 6>;  // ' ', 'A', 'a', '0', '1', '-'

std::string Chars(std::initializer_list<int> bytes) {
  std::string s;
  for (int b : bytes) s += static_cast<char>(b);
  return s;
}

constexpr Codes kIdentity{32, 65, 97, 48, 49, 45};
// A 64-character set: A-Z 0..25, a-z 26..51, '0' 52, 1-9 53..61, ' ' 62, '-' 63.
constexpr Codes kSixtyFour{62, 0, 26, 52, 53, 63};
// Runs that overlap: A-Z 30..55, a-z 50..75, 1-9 35..43; '0' 31; ' ' and '-' both 32.
constexpr Codes kOverlapping{32, 30, 50, 31, 35, 32};
// Runs that pass 255: A-Z from 240, 1-9 from 250.
constexpr Codes kPastTheEnd{32, 240, 97, 48, 250, 45};
// The digit run ends exactly at 255.
constexpr Codes kEndingAt255{32, 65, 97, 48, 247, 45};

TEST(NameChars, ToDeviceCodes) {
  struct Case {
    Codes codes;
    std::string name;
    std::string device;
  } cases[] = {
      {kSixtyFour, "A1-z", Chars({0, 53, 63, 51})},
      {kSixtyFour, " 0 9Za", Chars({62, 52, 62, 61, 25, 26})},  // '9' = 53 + 8, 'Z' = 0 + 25
      {kSixtyFour, "!.\xE9\x01", "!.\xE9\x01"},                 // not in the set: unchanged
      {kOverlapping, " -C0", Chars({32, 32, 32, 31})},          // several characters may share a code
      {kPastTheEnd, "AZ19", Chars({240, 9, 250, 2})},           // 240 + 25 and 250 + 8, modulo 256
      {kIdentity, "Brass 1-0 z", "Brass 1-0 z"},
  };
  for (const Case& c : cases) {
    for (std::uint8_t raw : {0, 1}) {
      TSET t(nullptr);
      t.CharCodes = c.codes;
      t.NameRawChars = raw;  // the callers skip the mapping; the mapping itself never does
      EXPECT_EQ(NameToDeviceChars(c.name, t), c.device) << c.name;
    }
  }
}

TEST(NameChars, FromDeviceCodes) {
  struct Case {
    Codes codes;
    std::string device;
    std::string name;
  } cases[] = {
      {kSixtyFour, Chars({0, 25, 26, 51, 52, 53, 61, 62, 63}), "AZaz019 -"},
      {kSixtyFour, Chars({70, 64, 255}), Chars({70, 64, 255})},  // no character of the set: as it is
      // 32 is ' ', then '-', then 'A' + 2; 31 is '0', then 'B'; 35 is '1', then 'F';
      // 52 is 'c', then 'W'; 60 is only in the small letters: 'k'; 44 only in the capitals: 'O'
      {kOverlapping, Chars({32, 31, 35, 52, 60, 44}), "CBFWkO"},
      // a run that passes 255 decodes nothing, not even its codes up to 255
      {kPastTheEnd, Chars({240, 255, 9, 250, 2, 97}), Chars({240, 255, 9, 250, 2, 'a'})},
      {kEndingAt255, Chars({247, 255}), "19"},
  };
  for (const Case& c : cases) {
    TSET t(nullptr);
    t.CharCodes = c.codes;
    EXPECT_EQ(DeviceCharsToName(c.device, t), c.name);
  }
}

TEST(NameChars, IdentityCodesLeaveEveryByteAlone) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  TSET t(nullptr);
  t.CharCodes = kIdentity;
  EXPECT_EQ(NameToDeviceChars(all.substr(0, 255), t), all.substr(0, 255));
  EXPECT_EQ(DeviceCharsToName(all, t), all);
}

TEST(NameChars, SixtyFourCodesGoBothWays) {
  const std::string set = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 -";
  TSET t(nullptr);
  t.CharCodes = kSixtyFour;
  std::string device = NameToDeviceChars(set, t);
  for (std::size_t k = 0; k < device.size(); ++k)
    EXPECT_EQ(static_cast<std::uint8_t>(device[k]), k) << set[k];
  EXPECT_EQ(DeviceCharsToName(device, t), set);
}

TEST(NameChars, OnlyTheFirst255CharactersOfANameAreMapped) {
  TSET t(nullptr);
  t.CharCodes = kIdentity;
  EXPECT_EQ(NameToDeviceChars(std::string(300, 'x'), t), std::string(255, 'x'));
  EXPECT_EQ(NameToDeviceChars("", t), "");
}

TEST(NameChars, NameLengthCountsCharactersNotBytes) {
  struct Case {
    std::uint8_t length, encoding;
    int characters;
  } cases[] = {
      {20, 0, 20}, {20, 1, 10}, {20, 2, 10}, {20, 255, 10},  // two bytes a character unless 0
      {21, 1, 10}, {0, 0, 0},   {0, 1, 0},   {255, 0, 255},
  };
  for (const Case& c : cases) {
    TSET t(nullptr);
    t.NameLength = c.length;
    t.NameEncoding = c.encoding;
    EXPECT_EQ(GetNameLength(t), c.characters) << int{c.length} << " " << int{c.encoding};
  }
}

}  // namespace
