#include "core/common/short_strings.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/common/stream_values.h"
#include "platform/classlib/base/exceptions.h"
#include "platform/classlib/base/streams.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(ReadShortString, ConsumesTheWholeStoredTextAndKeepsWhatFits) {
  struct Case {
    Bytes stored;
    std::size_t maxLength;
    std::string expected;
  };
  const Case cases[] = {
      {{0}, 255, ""},
      {{3, 'a', 'b', 'c'}, 255, "abc"},
      {{3, 'S', 'Y', 'X'}, 3, "SYX"},
      {{5, 'a', 'b', 'c', 'd', 'e'}, 3, "abc"},
      {{2, 0xE9, 0x80}, 255, "\xE9\x80"},  // Windows-1252 bytes pass as they are
  };
  for (const Case& c : cases) {
    Bytes bytes = c.stored;
    bytes.push_back(0x77);  // the next field
    TMemoryStream stream(bytes);
    std::string dest = "old";
    ReadShortString(stream, dest, c.maxLength);
    EXPECT_EQ(dest, c.expected);
    EXPECT_EQ(stream.Position(), static_cast<std::int64_t>(c.stored.size()));
    EXPECT_EQ(ReadU8(stream), 0x77);
  }
}

TEST(ReadShortString, ShortStreamRaisesAndLeavesDestAndPositionAlone) {
  for (const Bytes& bytes : {Bytes{}, Bytes{4, 'a', 'b'}}) {
    TMemoryStream stream(bytes);
    std::string dest = "kept";
    EXPECT_THROW(ReadShortString(stream, dest), EReadError);
    EXPECT_EQ(dest, "kept");
    EXPECT_EQ(stream.Position(), 0);
  }
}

TEST(ReadShortString, ErrorNamesTheOffset) {
  TMemoryStream stream(Bytes{'x', 9, 'a'});
  stream.SetPosition(1);
  std::string dest;
  try {
    ReadShortString(stream, dest);
    FAIL();
  } catch (const EReadError& error) {
    EXPECT_NE(std::string(error.what()).find("byte offset 1"), std::string::npos) << error.what();
  }
}

TEST(WriteShortString, WritesLengthByteAndCharacters) {
  struct Case {
    std::string text;
    Bytes expected;
  };
  const Case cases[] = {{"", {0}}, {"Ab", {2, 'A', 'b'}}, {std::string(255, 'x'), {}}};
  for (const Case& c : cases) {
    TMemoryStream stream;
    WriteShortString(stream, c.text);
    Bytes expected = c.expected;
    if (expected.empty()) {
      expected.push_back(255);
      expected.insert(expected.end(), 255, 'x');
    }
    EXPECT_EQ(stream.Bytes(), expected);
  }
}

TEST(WriteShortString, RefusesTextsAbove255) {
  TMemoryStream stream;
  EXPECT_THROW(WriteShortString(stream, std::string(256, 'x')), ERangeError);
  EXPECT_TRUE(stream.Bytes().empty());
}

TEST(WriteHexString, WritesThePairsAsBytes) {
  struct Case {
    std::string text;
    Bytes expected;
  };
  const Case cases[] = {
      {"F07E", {0xF0, 0x7E}},
      {"f07e", {0xF0, 0x7E}},
      {"", {}},
      {"00FF7f", {0x00, 0xFF, 0x7F}},
  };
  for (const Case& c : cases) {
    TMemoryStream stream;
    WriteHexString(stream, c.text);
    EXPECT_EQ(stream.Bytes(), c.expected) << c.text;
  }
}

TEST(WriteHexString, BadTextRaisesBeforeAnythingIsWritten) {
  for (const std::string text : {"F07", "F0G1", "F0 1", "0x", "F07E4"}) {
    TMemoryStream stream;
    EXPECT_THROW(WriteHexString(stream, text), EConvertError) << text;
    EXPECT_TRUE(stream.Bytes().empty()) << text;
  }
}

TEST(StreamValues, LittleEndianRoundTrip) {
  TMemoryStream stream;
  WriteU16(stream, 0x1234);
  WriteI16(stream, -2);
  WriteU32(stream, 0x89ABCDEF);
  WriteI32(stream, -100000);
  EXPECT_EQ(stream.Bytes(), (Bytes{0x34, 0x12, 0xFE, 0xFF, 0xEF, 0xCD, 0xAB, 0x89, 0x60, 0x79, 0xFE, 0xFF}));
  stream.SetPosition(0);
  EXPECT_EQ(ReadU16(stream), 0x1234);
  EXPECT_EQ(ReadI16(stream), -2);
  EXPECT_EQ(ReadU32(stream), 0x89ABCDEFu);
  EXPECT_EQ(ReadI32(stream), -100000);
  EXPECT_THROW(ReadU8(stream), EReadError);
}

}  // namespace
