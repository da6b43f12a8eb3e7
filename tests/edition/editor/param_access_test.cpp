// Parameter access without a window: the bytes a write refreshes, which byte a control shows, and
// what lies outside the sound.
#include "edition/editor/param_access.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/banktype/TSET.h"
#include "core/sounds/SoundNode.h"

namespace {

using Indexes = std::vector<std::int32_t>;

// 16 bytes of 0..127; virtual 0 (index 16) on bytes 10 (high) and 11 (low), virtual 1 on byte 3.
std::unique_ptr<TSET> SmallType() {
  auto t = std::make_unique<TSET>(nullptr);
  t->SoundSize = 16;
  for (int k = 0; k < 16; ++k) t->ParamDefs.AddParam("", 0, 127, 0, 7);
  TVIRTUAL wide;
  wide.Offset = {10, 11, -1};
  wide.Bits = {7, 7, 0};
  wide.Max = 16383;
  TVIRTUAL narrow;
  narrow.Offset = {-1, -1, 3};
  narrow.Bits = {0, 0, 7};
  t->VirtualParams.Items = {wide, narrow};
  return t;
}

struct Sound {
  explicit Sound(const TSET& type) {
    node.BankType = &type;
    node.Data.assign(static_cast<std::size_t>(type.SoundSize), 0);
  }
  SoundNode node;
};

TEST(ParamAccess, AWriteRefreshesTheBytesItChanged) {
  const auto type = SmallType();
  struct Case {
    const char* what;
    std::int32_t index, value, offset;
    std::optional<Indexes> refreshed;
  } cases[] = {
      {"a data byte", 5, 9, 0, Indexes{5}},
      {"shifted by the part offset", 5, 9, 4, Indexes{9}},
      {"virtual on 10 and 11: each byte, never 16", 16, 300, 0, Indexes{10, 11}},
      {"virtual on byte 3 only", 17, 7, 0, Indexes{3}},
      {"shifted past the end", 12, 9, 4, std::nullopt},
      {"shifted before the start", 2, 9, -4, std::nullopt},
      {"below the range", 5, -5, 0, std::nullopt},
      {"a virtual index the type lacks", 18, 1, 0, std::nullopt},
      {"unbound", -1, 1, 0, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Sound sound(*type);
    const std::vector<std::uint8_t> before = sound.node.Data;
    EXPECT_EQ(WriteParam(sound.node, *type, c.index, c.value, c.offset), c.refreshed);
    if (!c.refreshed) {
      EXPECT_EQ(sound.node.Data, before);
    }
  }
}

TEST(ParamAccess, TheVirtualBytesAreWrittenHighThenLow) {
  const auto type = SmallType();
  Sound sound(*type);
  ASSERT_TRUE(WriteParam(sound.node, *type, 16, 300, 0));
  EXPECT_EQ(sound.node.Data[10], 2);
  EXPECT_EQ(sound.node.Data[11], 44);
  EXPECT_EQ(ReadParam(sound.node.Data, type.get(), 16, 0), 300);
}

TEST(ParamAccess, WithoutDataOrTypeNothingIsReadOrWritten) {
  const auto type = SmallType();
  SoundNode empty;
  empty.BankType = type.get();
  EXPECT_FALSE(WriteParam(empty, *type, 5, 1, 0));
  EXPECT_EQ(ReadParam({}, type.get(), 5, 0), 0);
  const std::vector<std::uint8_t> data(16, 7);
  EXPECT_EQ(ReadParam(data, nullptr, 5, 0), 0);
  EXPECT_EQ(ReadParam(data, type.get(), 5, 0), 7);
}

TEST(ParamAccess, ShowsByteComparesDataBytesAndTheFieldsOfVirtualOnes) {
  const auto type = SmallType();
  struct Case {
    std::int32_t index, lsb;
    bool shows;
  } cases[] = {
      {5, 5, true},  {5, 6, false},   {10, 16, true}, {11, 16, true},  {12, 16, false},
      {3, 17, true}, {-1, 17, false}, {0, 18, false}, {0, 400, false}, {0, -1, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ShowsByte(*type, *type, c.index, c.lsb), c.shows) << c.index << " " << c.lsb;
}

TEST(ParamAccess, FirstFreeNameCountsFromZero) {
  const std::vector<std::string> taken = {"Numeric0", "Numeric2"};
  const auto exists = [&](const std::string& n) {
    return std::find(taken.begin(), taken.end(), n) != taken.end();
  };
  EXPECT_EQ(FirstFreeName("Numeric", exists), "Numeric1");
  EXPECT_EQ(FirstFreeName("Gauge", exists), "Gauge0");
}

TEST(ParamAccess, CopyCommonPartCopiesTheSmallerSize) {
  std::vector<std::uint8_t> target(4, 0);
  CopyCommonPart(std::vector<std::uint8_t>{1, 2, 3, 4, 5, 6}, target);
  EXPECT_EQ(target, (std::vector<std::uint8_t>{1, 2, 3, 4}));
  std::vector<std::uint8_t> wide(6, 9);
  CopyCommonPart(std::vector<std::uint8_t>{1, 2}, wide);
  EXPECT_EQ(wide, (std::vector<std::uint8_t>{1, 2, 9, 9, 9, 9}));
}

}  // namespace
