// The fader bank's maths: where a fader's knob travels, how a knob place maps to a value and back,
// how the mixer shares its client area among its faders, the drag rules, and the figures a track
// and a knob are drawn with. Products are taken in 64 bits; an empty range (Max below Min) keeps
// the knob at its minimum and reads its minimum.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/classlib/controls/events.h"
#include "platform/classlib/graphics/geometry.h"

// A vertical fader's knob travels up and down (values growing upward), a horizontal one's left and
// right (values growing to the right).
enum TCURKIND { ckHorizontal, ckVertical };

// The knob's travel along the axis of a fader of the given client size. Positions are the knob's
// Top (vertical) or Left (horizontal).
struct FaderTravel {
  TCURKIND Kind = ckVertical;
  int Start = 0;   // the knob's position at the minimum
  int End = 0;     // at the maximum
  int Length = 1;  // pixels from Start to End, both included
  // Ends included, in either direction of travel.
  bool Contains(int position) const;
};
FaderTravel TravelOf(TCURKIND kind, int width, int height);

// Size and cross position of the knob, placed at the start of its travel.
TRect KnobBoundsAtStart(TCURKIND kind, int width, int height);

// The knob's place as a value of Min..Max: exactly Min at the start, exactly Max at the end, and
// in between Min + (distance x (Max - Min + 1)) div Length (so not every value reads back as
// itself). Beyond the travel the proportion goes on, kept within 32 bits.
std::int32_t PositionToValue(const FaderTravel& travel, int position, std::int32_t min, std::int32_t max);
// The knob position of Offset steps out of Span: Start plus (vertical: minus)
// (Length x Offset) div Span; Start when Span is below 1. Kept within 16 bits.
int ValueToPosition(const FaderTravel& travel, std::int32_t offset, std::int32_t span);

// Bounds of fader Index of Count in a mixer of the given client size: side by side for vertical
// faders, stacked for horizontal ones; the last one takes the remainder.
TRect FaderBounds(TCURKIND kind, int index, int count, int clientWidth, int clientHeight);

// Drag rules of the knob.
// A press or a move counts only with the left button alone or the right button alone.
bool IsDragState(TShiftState shift);
// The mouse coordinate along the travel axis, in the knob's own coordinates.
int AlongTravel(TCURKIND kind, int x, int y);
// How far the pointer moved along the axis, upward counting as positive.
int DragDelta(TCURKIND kind, int grabPoint, int x, int y);
// The knob position Delta further towards the maximum.
int MovedBy(TCURKIND kind, int position, int delta);

// Moving every fader after the master: relative (by Delta) or absolute (to Position).
inline constexpr std::uint8_t kMoveRelative = 8;
inline constexpr std::uint8_t kMoveAbsolute = 16;
int MoveAllTarget(TCURKIND kind, int knobPosition, int position, int delta, std::uint8_t mode);

// Figures of the painting. A line is drawn from From to To, leaving out To; Light lines are white,
// the others in the holder's font colour.
struct FigureLine {
  TPoint From;
  TPoint To;
  bool Light = false;
  bool operator==(const FigureLine&) const = default;
};
// The groove and its white edge, then the eleven ticks (1, 6 and 11 doubled), for a track of the
// given client size.
std::vector<FigureLine> TrackFigure(TCURKIND kind, int width, int height);
// The knob's pointer outline: a white run of three lines, then two in the font colour.
struct KnobOutline {
  std::array<TPoint, 4> Light;
  std::array<TPoint, 2> Dark;  // lines on from Light's last point
};
KnobOutline KnobFigure(TCURKIND kind, int width, int height);
