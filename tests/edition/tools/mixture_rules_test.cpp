#include "edition/tools/mixture_rules.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(MixWeightsTest, AClickWeighsEachCornerAlongItsDiagonal) {
  struct Case {
    int x, y;
    MixWeights weights;  // Left, Top, Right, Bottom
  } cases[] = {
      {125, 125, {2500, 2500, 2500, 2500}},  // the centre
      {0, 0, {5000, 2500, 0, 2500}},         // top left
      {250, 0, {2500, 5000, 2500, 0}},       // top right
      {0, 250, {2500, 0, 2500, 5000}},       // bottom left
      {250, 250, {0, 2500, 5000, 2500}},     // bottom right
      {100, 150, {2500, 2000, 2500, 3000}},  // X + Y = width: left and right even
      {50, 50, {4000, 2500, 1000, 2500}},    // X = Y: top and bottom even
  };
  for (const Case& c : cases) EXPECT_EQ(WeightsAt(c.x, c.y, 250), c.weights) << c.x << "," << c.y;
  EXPECT_EQ(WeightsAt(3, 3, 0), MixWeights{});  // an empty circle divides by nothing
}

TEST(MixWeightsTest, WeightsInTheRealCircleAddUpToAHundredPercent) {
  for (int x = 0; x < 249; x += 13)
    for (int y = 0; y < 249; y += 17) {
      MixWeights w = WeightsAt(x, y, 249);
      EXPECT_NEAR(w.Left + w.Top + w.Right + w.Bottom, 10000, 2) << x << "," << y;
    }
}

TEST(FormatPercentTest, HundredthsWithACommaAndTwoDigits) {
  struct Case {
    std::int32_t value;
    const char* text;
  } cases[] = {{2500, "25,00%"}, {1205, "12,05%"},   {7, "0,07%"},
               {0, "0,00%"},     {10000, "100,00%"}, {-5, "-0,05%"}};
  for (const Case& c : cases) EXPECT_EQ(FormatPercent(c.value), c.text) << c.value;
}

TEST(MixByteTest, SharesAndTheirSumRoundHalvesToEven) {
  const MixWeights even;
  struct Case {
    std::uint8_t right, left, top, bottom;
    MixWeights weights;
    std::uint8_t mixed;
  } cases[] = {
      {10, 20, 30, 40, even, 25},
      {2, 0, 0, 0, even, 0},                // sum 2: 0.5 goes to 0
      {6, 0, 0, 0, even, 2},                // 1.5 goes to 2
      {10, 0, 0, 0, even, 2},               // 2.5 goes to 2
      {14, 0, 0, 0, even, 4},               // 3.5 goes to 4
      {1, 5, 0, 0, {1250, 0, 1250, 0}, 0},  // shares 0.5 -> 0 and 2.5 -> 2 (together 3 would give 1)
      {255, 255, 255, 255, even, 255},
      {255, 255, 255, 255, {2600, 2600, 2600, 2600}, 255},  // kept within a byte
  };
  for (const Case& c : cases)
    EXPECT_EQ(MixByte(c.right, c.left, c.top, c.bottom, c.weights), c.mixed)
        << int{c.right} << "/" << int{c.left} << "/" << int{c.top} << "/" << int{c.bottom};
}

TEST(MixSoundsTest, TheSoundMayBeItsOwnSourceAndItsNameBytesStay) {
  Bytes sound = {10, 'N', 'm', 100, 7};
  Bytes top = {30, 0, 0, 0, 9};
  Bytes bottom = {40, 0, 0, 0, 11};
  MixSources sources{sound, sound, top, bottom};  // right and left are the edited sound
  ASSERT_TRUE(MixSounds(sound, sources, MixWeights{}, 1, 3));
  EXPECT_EQ(sound, (Bytes{22, 'N', 'm', 50, 8}));  // 90 / 4 = 22.5 -> 22; 34 / 4 = 8.5 -> 8
}

TEST(MixSoundsTest, AShortSourceWritesNothing) {
  Bytes sound = {1, 2, 3};
  Bytes shorter = {9, 9};
  EXPECT_FALSE(MixSounds(sound, {sound, sound, sound, shorter}, MixWeights{}));
  EXPECT_EQ(sound, (Bytes{1, 2, 3}));
}

}  // namespace
