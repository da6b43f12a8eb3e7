#include "edition/mixer/fader_geometry.h"

#include <algorithm>
#include <limits>

namespace {

template <class T>
T Clamped(std::int64_t value) {
  return static_cast<T>(
      std::clamp<std::int64_t>(value, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

}  // namespace

bool FaderTravel::Contains(int position) const {
  return Kind == ckVertical ? Start >= position && position >= End : Start <= position && position <= End;
}

FaderTravel TravelOf(TCURKIND kind, int width, int height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  FaderTravel travel;
  travel.Kind = kind;
  if (kind == ckVertical) {
    travel.Start = height - (3 * height) / 24;
    travel.End = height / 24;
    travel.Length = travel.Start - travel.End + 1;
  } else {
    travel.Start = width / 24;
    travel.End = width - (3 * width) / 24;
    travel.Length = travel.End - travel.Start + 1;
  }
  return travel;
}

TRect KnobBoundsAtStart(TCURKIND kind, int width, int height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  FaderTravel travel = TravelOf(kind, width, height);
  if (kind == ckVertical) {
    int left = width / 8;
    return {left, travel.Start, left + (6 * width) / 8, travel.Start + height / 12};
  }
  int top = height / 8;
  return {travel.Start, top, travel.Start + width / 12, top + (6 * height) / 8};
}

std::int32_t PositionToValue(const FaderTravel& travel, int position, std::int32_t min, std::int32_t max) {
  std::int64_t span = std::int64_t{max} - min + 1;
  if (span < 1 || position == travel.Start) return min;
  if (position == travel.End) return max;
  std::int64_t distance = travel.Kind == ckVertical ? travel.Start - position : position - travel.Start;
  return Clamped<std::int32_t>(min + distance * span / travel.Length);
}

int ValueToPosition(const FaderTravel& travel, std::int32_t offset, std::int32_t span) {
  if (span < 1) return travel.Start;
  std::int64_t steps = std::int64_t{travel.Length} * offset / span;
  return Clamped<std::int16_t>(travel.Kind == ckVertical ? travel.Start - steps : travel.Start + steps);
}

TRect FaderBounds(TCURKIND kind, int index, int count, int clientWidth, int clientHeight) {
  count = std::max(count, 1);
  bool last = index == count - 1;
  if (kind == ckVertical) {
    int width = clientWidth / count;
    int left = index * width;
    if (last) width += clientWidth % count;
    return {left, 0, left + width, clientHeight};
  }
  int height = clientHeight / count;
  int top = index * height;
  if (last) height += clientHeight % count;
  return {0, top, clientWidth, top + height};
}

bool IsDragState(TShiftState shift) {
  return shift == ssLeft || shift == ssRight;
}

int AlongTravel(TCURKIND kind, int x, int y) {
  return kind == ckVertical ? y : x;
}

int DragDelta(TCURKIND kind, int grabPoint, int x, int y) {
  return kind == ckVertical ? grabPoint - y : x - grabPoint;
}

int MovedBy(TCURKIND kind, int position, int delta) {
  return kind == ckVertical ? position - delta : position + delta;
}

int MoveAllTarget(TCURKIND kind, int knobPosition, int position, int delta, std::uint8_t mode) {
  return mode == kMoveRelative ? MovedBy(kind, knobPosition, delta) : position;
}

std::vector<FigureLine> TrackFigure(TCURKIND kind, int width, int height) {
  bool vertical = kind == ckVertical;
  int length = vertical ? height : width;
  int breadth = vertical ? width : height;
  // Along and Across give a point in the track's coordinates.
  auto at = [vertical](int along, int across) {
    return vertical ? TPoint{across, along} : TPoint{along, across};
  };
  std::vector<FigureLine> lines;
  int first = length / 12, last = (11 * length) / 12;
  lines.push_back({at(first, breadth / 2), at(last, breadth / 2), false});
  lines.push_back({at(first, breadth / 2 + 2), at(last, breadth / 2 + 2), true});
  int near = (3 * breadth) / 4, far = (23 * breadth) / 24;
  for (int i = 1; i <= 11; ++i) {
    int p = (i * length) / 12;
    lines.push_back({at(p, near), at(p, far), false});
    if (i == 1 || i == 6 || i == 11) lines.push_back({at(p - 1, far), at(p - 1, near - 1), false});
  }
  return lines;
}

KnobOutline KnobFigure(TCURKIND kind, int width, int height) {
  int w = width, h = height;
  if (kind == ckVertical)
    return {{TPoint{0, h - 1}, {0, 0}, {(3 * w) / 4, 0}, {w - 1, h / 2}},
            {TPoint{(3 * w) / 4, h - 1}, {0, h - 1}}};
  return {{TPoint{w - 1, 0}, {0, 0}, {0, (3 * h) / 4}, {w / 2, h - 1}},
          {TPoint{w - 1, (3 * h) / 4}, {w - 1, 0}}};
}
