#include "edition/mixer/fader_geometry.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(FaderTravelTest, StartEndAndLengthFromTheClientSize) {
  struct Case {
    TCURKIND kind;
    int width, height;
    int start, end, length;
  } cases[] = {
      {ckVertical, 20, 60, 53, 2, 52},  // H - 3H div 24 down to H div 24
      {ckVertical, 20, 24, 21, 1, 21},   {ckHorizontal, 100, 20, 4, 88, 85},  // W div 24 up to W - 3W div 24
      {ckHorizontal, 58, 20, 2, 51, 50}, {ckVertical, 0, 0, 0, 0, 1},  // an empty fader still has one place
      {ckHorizontal, -5, 10, 0, 0, 1},
  };
  for (const Case& c : cases) {
    FaderTravel t = TravelOf(c.kind, c.width, c.height);
    EXPECT_EQ(t.Start, c.start) << c.width << "x" << c.height;
    EXPECT_EQ(t.End, c.end) << c.width << "x" << c.height;
    EXPECT_EQ(t.Length, c.length) << c.width << "x" << c.height;
  }
}

TEST(FaderTravelTest, ContainsBothEndsInTheDirectionOfTravel) {
  FaderTravel vertical = TravelOf(ckVertical, 20, 60);  // 53 down to 2
  EXPECT_TRUE(vertical.Contains(53));
  EXPECT_TRUE(vertical.Contains(2));
  EXPECT_FALSE(vertical.Contains(54));
  EXPECT_FALSE(vertical.Contains(1));
  FaderTravel horizontal = TravelOf(ckHorizontal, 100, 20);  // 4 up to 88
  EXPECT_TRUE(horizontal.Contains(4));
  EXPECT_TRUE(horizontal.Contains(88));
  EXPECT_FALSE(horizontal.Contains(3));
  EXPECT_FALSE(horizontal.Contains(89));
}

TEST(FaderTravelTest, KnobSizeAndCrossPlaceAtTheStart) {
  EXPECT_EQ(KnobBoundsAtStart(ckVertical, 20, 60), Rect(2, 53, 17, 58));    // 6W div 8 x H div 12
  EXPECT_EQ(KnobBoundsAtStart(ckHorizontal, 100, 20), Rect(4, 2, 12, 17));  // W div 12 x 6H div 8
}

// Horizontal, 58 wide: travel 2..51, 50 pixels.
const FaderTravel kFifty = TravelOf(ckHorizontal, 58, 20);
const FaderTravel kFiftyUp = TravelOf(ckVertical, 20, 58 * 1);

TEST(FaderValueTest, PositionToValueIsExactAtTheEndsAndProportionalBetween) {
  struct Case {
    int position;
    std::int32_t min, max, value;
  } cases[] = {
      {2, 0, 127, 0},     // the start reads Min
      {51, 0, 127, 127},  // the end reads Max
      {27, 0, 127, 64},   // 25 pixels in: 25 x 128 div 50
      {3, 0, 127, 2},     // 1 x 128 div 50
      {50, 0, 127, 122},  // 48 x 128 div 50
      {27, -64, 63, 0},
      {27, 0, 1, 1},  // a narrow range reaches its top half-way
      {26, 0, 1, 0},
      {60, 0, 127, 148},          // beyond the end the proportion goes on
      {0, 0, 127, -5},            // below the start, truncated toward zero
      {27, INT_MIN, INT_MAX, 0},  // the span of 2^32 needs 64 bits
      {51, INT_MIN, INT_MAX, INT_MAX},
      {27, 5, 4, 5},  // Max = Min - 1: always Min
      {51, 5, 4, 5},
      {27, 5, -100, 5},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PositionToValue(kFifty, c.position, c.min, c.max), c.value)
        << c.position << " in " << c.min << ".." << c.max;
}

TEST(FaderValueTest, ValueToPositionMovesFromTheStartTowardTheMaximum) {
  struct Case {
    const FaderTravel* travel;
    std::int32_t offset, span;
    int position;
  } cases[] = {
      {&kFifty, 0, 128, 2},
      {&kFifty, 64, 128, 27},  // 2 + 50 x 64 div 128
      {&kFifty, 127, 128, 51},
      {&kFifty, 1, 2, 27},  // Min 0, Max 1: the value 1 sits in the middle
      {&kFifty, 64, 0, 2},  // an empty range stays at the start
      {&kFifty, 64, -3, 2},
      {&kFifty, INT_MAX, 1, 32767},  // kept within 16 bits
      {&kFifty, INT_MIN, 1, -32768},
      {&kFiftyUp, 0, 128, kFiftyUp.Start},
      {&kFiftyUp, 127, 128, kFiftyUp.Start - (kFiftyUp.Length * 127) / 128},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ValueToPosition(*c.travel, c.offset, c.span), c.position) << c.offset << "/" << c.span;
}

TEST(FaderValueTest, OnlyTheEndsAreSureToReadBackAsPlaced) {
  // 0..127 over 50 pixels: 1 lands on the start and reads 0, 126 lands on the end and reads 127,
  // 100 lands 39 pixels in and reads 99.
  struct Case {
    std::int32_t value, readBack;
  } cases[] = {{0, 0}, {1, 0}, {64, 64}, {100, 99}, {126, 127}, {127, 127}};
  for (const Case& c : cases) {
    int position = ValueToPosition(kFifty, c.value, 128);
    EXPECT_EQ(PositionToValue(kFifty, position, 0, 127), c.readBack) << c.value;
  }
}

TEST(FaderLayoutTest, FadersShareTheClientAreaTheLastTakingTheRest) {
  struct Case {
    TCURKIND kind;
    int index, count, clientWidth, clientHeight;
    TRect bounds;
  } cases[] = {
      {ckVertical, 0, 5, 100, 60, Rect(0, 0, 20, 60)},
      {ckVertical, 4, 5, 100, 60, Rect(80, 0, 100, 60)},
      {ckVertical, 4, 5, 103, 60, Rect(80, 0, 103, 60)},  // 20 + 103 mod 5
      {ckVertical, 2, 5, 103, 60, Rect(40, 0, 60, 60)},
      {ckHorizontal, 1, 3, 100, 62, Rect(0, 20, 100, 40)},
      {ckHorizontal, 2, 3, 100, 62, Rect(0, 40, 100, 62)},
      {ckVertical, 0, 1, 100, 60, Rect(0, 0, 100, 60)},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FaderBounds(c.kind, c.index, c.count, c.clientWidth, c.clientHeight), c.bounds)
        << c.index << " of " << c.count;
}

TEST(FaderDragTest, OnlyOneButtonAloneDrags) {
  struct Case {
    TShiftState shift;
    bool drags;
  } cases[] = {
      {ssLeft, true},
      {ssRight, true},
      {ssLeft | ssRight, false},
      {ssLeft | ssShift, false},
      {ssRight | ssCtrl, false},
      {ssLeft | ssAlt, false},
      {ssMiddle, false},
      {0, false},
      {ssLeft | ssDouble, false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsDragState(c.shift), c.drags) << int{c.shift};
}

TEST(FaderDragTest, UpwardAndRightwardCountAsPositive) {
  EXPECT_EQ(AlongTravel(ckVertical, 3, 8), 8);
  EXPECT_EQ(AlongTravel(ckHorizontal, 3, 8), 3);
  EXPECT_EQ(DragDelta(ckVertical, 3, 0, 8), -5);  // the pointer went down
  EXPECT_EQ(DragDelta(ckHorizontal, 3, 8, 0), 5);
  EXPECT_EQ(MovedBy(ckVertical, 50, 5), 45);
  EXPECT_EQ(MovedBy(ckHorizontal, 50, 5), 55);
  EXPECT_EQ(MoveAllTarget(ckVertical, 50, 10, 5, kMoveRelative), 45);
  EXPECT_EQ(MoveAllTarget(ckHorizontal, 50, 10, 5, kMoveRelative), 55);
  EXPECT_EQ(MoveAllTarget(ckVertical, 50, 10, 5, kMoveAbsolute), 10);
}

TEST(FaderFigureTest, TrackHasAGrooveAWhiteEdgeAndElevenTicks) {
  std::vector<FigureLine> lines = TrackFigure(ckVertical, 20, 60);
  ASSERT_EQ(lines.size(), 2u + 11u + 3u);
  EXPECT_EQ(lines[0], (FigureLine{{10, 5}, {10, 55}, false}));  // B div 2, L div 12 to 11L div 12
  EXPECT_EQ(lines[1], (FigureLine{{12, 5}, {12, 55}, true}));
  EXPECT_EQ(lines[2], (FigureLine{{15, 5}, {19, 5}, false}));    // tick 1: 3B div 4 to 23B div 24
  EXPECT_EQ(lines[3], (FigureLine{{19, 4}, {14, 4}, false}));    // ... doubled one pixel above
  EXPECT_EQ(lines[4], (FigureLine{{15, 10}, {19, 10}, false}));  // tick 2 is single

  std::vector<FigureLine> across = TrackFigure(ckHorizontal, 60, 20);
  EXPECT_EQ(across[0], (FigureLine{{5, 10}, {55, 10}, false}));
  EXPECT_EQ(across[2], (FigureLine{{5, 15}, {5, 19}, false}));  // ticks below the groove
  EXPECT_EQ(across.back(), (FigureLine{{54, 19}, {54, 14}, false}));
}

TEST(FaderFigureTest, KnobPointsTowardTheTicks) {
  KnobOutline up = KnobFigure(ckVertical, 15, 5);
  EXPECT_EQ(up.Light, (std::array<TPoint, 4>{TPoint{0, 4}, {0, 0}, {11, 0}, {14, 2}}));
  EXPECT_EQ(up.Dark, (std::array<TPoint, 2>{TPoint{11, 4}, {0, 4}}));
  KnobOutline down = KnobFigure(ckHorizontal, 8, 15);
  EXPECT_EQ(down.Light, (std::array<TPoint, 4>{TPoint{7, 0}, {0, 0}, {0, 11}, {4, 14}}));
  EXPECT_EQ(down.Dark, (std::array<TPoint, 2>{TPoint{7, 11}, {7, 0}}));
}

}  // namespace
