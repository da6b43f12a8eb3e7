#include "edition/envelope/envelope_geometry.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

// An envelope of 160 x 80 with 5 points: markers of 7, point 1 travelling 0..25 across and
// 0..73 up and down, over a parameter of 0..127.
const MarkerTravel kAcross = XTravel(0, 160, 5, 7);
const MarkerTravel kUpDown = YTravel(80, 7);
const ParamRange kMidi{0, 127};

TEST(EnvelopeGeometryTest, TheExampleEnvelope) {
  EXPECT_EQ(MarkerSide(160), 7);
  EXPECT_EQ(kAcross.Min, 0);
  EXPECT_EQ(kAcross.Max, 25);  // 32 - 7
  EXPECT_EQ(kUpDown.Max, 73);
  MarkerTravel second = XTravel(13 + 7, 160, 5, 7);  // from the right edge of marker 1 at 13
  EXPECT_EQ(second.Min, 20);
  EXPECT_EQ(second.Max, 45);

  struct Case {
    const char* what;
    int position, expected;
  } cases[] = {
      {"64 across", XPosition(64, kMidi, kAcross, ptBound), 13},  // 64 x 26 div 128
      {"left 13 reads", XValue(13, kMidi, kAcross), 66},          // 13 x 128 div 25: not 64
      {"64 up", YPosition(64, kMidi, kUpDown, ptBound), 36},      // 73 - 64 x 74 div 128
      {"top 36 reads", YValue(36, kMidi, kUpDown), 64},           // 37 x 128 div 73
      {"127 across", XPosition(127, kMidi, kAcross, ptBound), 25},
      {"left 25 reads", XValue(25, kMidi, kAcross), 127},
      {"0 across", XPosition(0, kMidi, kAcross, ptBound), 0},
      {"0 up", YPosition(0, kMidi, kUpDown, ptBound), 73},
      {"127 up", YPosition(127, kMidi, kUpDown, ptBound), 0},
      {"top 73 reads", YValue(73, kMidi, kUpDown), 0},
      {"x type 1", XPosition(64, kMidi, kAcross, ptStart), 0},
      {"x type 2", XPosition(64, kMidi, kAcross, ptMiddle), 12},
      {"x type 3", XPosition(64, kMidi, kAcross, ptEnd), 25},
      {"y type 1", YPosition(64, kMidi, kUpDown, ptStart), 73},
      {"y type 2", YPosition(64, kMidi, kUpDown, ptMiddle), 36},
      {"y type 3", YPosition(64, kMidi, kUpDown, ptEnd), 0},
      {"above the range", XPosition(300, kMidi, kAcross, ptBound), 25},
      {"below the range", YPosition(-3, kMidi, kUpDown, ptBound), 73},
      {"past the end reads", XValue(40, kMidi, kAcross), 127},
      {"above the top reads", YValue(-9, kMidi, kUpDown), 127},
  };
  for (const Case& c : cases) EXPECT_EQ(c.position, c.expected) << c.what;
}

TEST(EnvelopeGeometryTest, MostValuesDoNotReadBackAsThemselves) {
  int otherwise = 0;
  for (std::int32_t v = 0; v <= 127; ++v)
    if (XValue(XPosition(v, kMidi, kAcross, ptBound), kMidi, kAcross) != v) ++otherwise;
  EXPECT_EQ(otherwise, 102);
}

TEST(EnvelopeGeometryTest, AnEmptyRangeStaysAtItsMinimumAndWideOnesNeed64Bits) {
  const ParamRange empty{5, 4};
  EXPECT_EQ(XPosition(5, empty, kAcross, ptBound), 0);
  EXPECT_EQ(YPosition(5, empty, kUpDown, ptBound), 73);
  EXPECT_EQ(XValue(20, empty, kAcross), 5);
  EXPECT_EQ(YValue(20, empty, kUpDown), 5);
  const ParamRange wide{INT_MIN, INT_MAX};
  EXPECT_EQ(XPosition(0, wide, kAcross, ptBound), 13);
  EXPECT_EQ(XValue(13, wide, kAcross), std::int64_t{INT_MIN} + 13 * (1ll << 32) / 25);
  EXPECT_EQ(YValue(1, wide, kUpDown), std::int64_t{INT_MIN} + 72 * (1ll << 32) / 73);
}

TEST(EnvelopeGeometryTest, TinyEnvelopesDivideByNothing) {
  MarkerTravel none = XTravel(0, 10, 6, 6);  // W div Nbp is smaller than a marker
  EXPECT_EQ(none.Max, -5);
  EXPECT_EQ(XPosition(64, kMidi, none, ptBound), -5);
  EXPECT_EQ(XValue(3, kMidi, none), 127);
  MarkerTravel flat = YTravel(6, 6);
  EXPECT_EQ(YValue(0, kMidi, flat), 127);
  EXPECT_EQ(YPosition(64, kMidi, flat, ptBound), 0);
}

TEST(EnvelopeGeometryTest, HintsGuideLinesAndStoredValues) {
  EXPECT_EQ(PointHint(66, 64), "x:66\ry:64");
  EXPECT_EQ(PointHint(std::nullopt, -3), "y:-3");
  EXPECT_EQ(PointHint(5, std::nullopt), "x:5");
  EXPECT_EQ(PointHint(std::nullopt, std::nullopt), "");

  GuideLines g = GuideLinesFor(160, 80, 7);
  EXPECT_EQ(g.Lines[0], (GuideLine{0, 3, 160, 3}));
  EXPECT_EQ(g.Lines[1], (GuideLine{0, 77, 160, 77}));
  EXPECT_EQ(g.Lines[2], (GuideLine{0, 40, 160, 40}));
  EXPECT_EQ(g.Lines[3], (GuideLine{3, 0, 3, 80}));
  EXPECT_EQ(g.Lines[4], (GuideLine{157, 0, 157, 80}));

  struct Case {
    LayoutValue loaded;
    int value;
    bool warned;
  } cases[] = {
      {NbpFromLayout(5), 5, false},       {NbpFromLayout(1), 1, false},
      {NbpFromLayout(0), 1, true},        {NbpFromLayout(9), 6, true},
      {NbpFromLayout(-300), 1, true},     {PointTypeFromLayout(3), 3, false},
      {PointTypeFromLayout(0), 0, false}, {PointTypeFromLayout(7), 1, true},
      {PointTypeFromLayout(-1), 1, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.loaded.Value, c.value);
    EXPECT_EQ(c.loaded.Warning.has_value(), c.warned) << c.value;
  }
  EXPECT_EQ(*NbpFromLayout(9).Warning, "Nbp 9 is outside 1..6; 6 is used");
  EXPECT_EQ(*PointTypeFromLayout(7).Warning, "point type 7 is outside 0..3; 1 is used");
}

}  // namespace
