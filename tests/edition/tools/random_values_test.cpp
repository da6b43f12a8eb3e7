#include "edition/tools/random_values.h"

#include <gtest/gtest.h>

#include <deque>
#include <set>
#include <utility>

#include "platform/classlib/base/runtime.h"

namespace {

// Scripts the random source: each pair (k, n) makes the next Random(n) give k.
class ScriptedRandom {
 public:
  explicit ScriptedRandom(std::initializer_list<std::pair<int, int>> draws) {
    for (auto [k, n] : draws)
      bits_.push_back(static_cast<std::uint32_t>(((2 * std::uint64_t(k) + 1) << 32) / (2 * n)));
    SetRandomSource([this] {
      EXPECT_FALSE(bits_.empty()) << "more draws than scripted";
      if (bits_.empty()) return std::uint32_t{0};
      std::uint32_t next = bits_.front();
      bits_.pop_front();
      return next;
    });
  }
  ~ScriptedRandom() { SetRandomSource(nullptr); }
  bool Done() const { return bits_.empty(); }

 private:
  std::deque<std::uint32_t> bits_;
};

TEST(RandomValuesTest, RandomBetweenDrawsFromBothEnds) {
  ScriptedRandom script({{0, 500}, {499, 500}, {7, 11}});
  EXPECT_EQ(RandomBetween(1, 500), 1);
  EXPECT_EQ(RandomBetween(1, 500), 500);
  EXPECT_EQ(RandomBetween(-5, 5), 2);
  EXPECT_EQ(RandomBetween(5, 4), 5);  // no draw for an empty range
  EXPECT_TRUE(script.Done());
}

TEST(RandomValuesTest, RandomNearWrapsFrom255To0) {
  ScriptedRandom script({{0, 10}, {9, 10}, {56, 67}, {66, 67}, {3, 4}, {0, 1}});
  EXPECT_EQ(RandomNear(250, 3), 250);
  EXPECT_EQ(RandomNear(250, 3), 3);
  EXPECT_EQ(RandomNear(200, 10), 0);
  EXPECT_EQ(RandomNear(200, 10), 10);
  EXPECT_EQ(RandomNear(1, 4), 4);
  EXPECT_EQ(RandomNear(5, 5), 5);  // one value: the draw of Random(1) is always 0
  EXPECT_TRUE(script.Done());
}

TEST(RandomValuesTest, RandomNearCoversTheWholeCircularRange) {
  SetRandSeed(12345);
  std::set<int> seen;
  for (int i = 0; i < 20000; ++i) {
    int b = RandomNear(120, 8);
    EXPECT_TRUE(b >= 120 || b <= 8) << b;
    seen.insert(b);
  }
  EXPECT_EQ(seen.size(), 136u + 9u);
}

TEST(RandomSoundNameTest, AFixedNameIsPaddedAndCasedLikeABuiltOne) {
  {
    ScriptedRandom script({{1, 30000}});
    EXPECT_EQ(RandomSoundName(20, 2), "STRANGE ONE         ");
  }
  {
    ScriptedRandom script({{24, 30000}});
    EXPECT_EQ(RandomSoundName(4, 0), "1+1=");
  }
}

TEST(RandomSoundNameTest, ABuiltNameTakesEveryTableInOrder) {
  // Optional vowel (drawn: yes) "ie", "ch", "au", dash (yes), "wh", "a", ending (yes) "!!!".
  ScriptedRandom script(
      {{100, 30000}, {0, 4}, {15, 40}, {38, 50}, {29, 40}, {0, 500}, {34, 50}, {0, 40}, {0, 20}, {2, 15}});
  EXPECT_EQ(RandomSoundName(16, 0), "Iechau-wha!!!   ");
  EXPECT_TRUE(script.Done());
}

TEST(RandomSoundNameTest, ABuiltNameWithoutItsChancesIsCutAndCased) {
  ScriptedRandom script({{29999, 30000}, {3, 4}, {0, 50}, {39, 40}, {499, 500}, {49, 50}, {5, 40}, {19, 20}});
  EXPECT_EQ(RandomSoundName(4, 1), "buib");  // "Buible" cut to 4, in lower case
  EXPECT_TRUE(script.Done());
}

}  // namespace
