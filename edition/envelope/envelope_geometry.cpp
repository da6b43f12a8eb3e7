#include "edition/envelope/envelope_geometry.h"

#include <algorithm>

int MarkerSide(int clientWidth) {
  return std::max(clientWidth, 0) / 120 + 6;
}

int MarkerTravel::Clamp(int position) const {
  if (position < Min) position = Min;
  if (position > Max) position = Max;
  return position;
}

MarkerTravel XTravel(int startLeft, int clientWidth, int nbp, int markerWidth) {
  nbp = std::clamp(nbp, 1, kMaxEnvelopePoints);
  return {startLeft, startLeft + std::max(clientWidth, 0) / nbp - markerWidth};
}

MarkerTravel YTravel(int clientHeight, int markerHeight) {
  return {0, clientHeight - markerHeight};
}

namespace {

// Value, brought into Range, as steps from its minimum.
std::int64_t StepsIn(std::int32_t value, ParamRange range) {
  return std::int64_t{std::clamp(value, range.Min, range.Max)} - range.Min;
}

std::int64_t RangeSize(ParamRange range) {
  return std::int64_t{range.Max} - range.Min + 1;
}

int Clamped(std::int64_t position, MarkerTravel travel) {
  if (position < travel.Min) position = travel.Min;
  if (position > travel.Max) position = travel.Max;
  return static_cast<int>(position);
}

}  // namespace

int XPosition(std::int32_t value, ParamRange range, MarkerTravel travel, std::uint8_t pointType) {
  switch (pointType) {
    case ptBound: {
      if (range.Empty()) return travel.Min;
      std::int64_t width = std::int64_t{travel.Max} - travel.Min + 1;
      return Clamped(travel.Min + StepsIn(value, range) * width / RangeSize(range), travel);
    }
    case ptMiddle:
      return travel.Min + (travel.Max - travel.Min) / 2;
    case ptEnd:
      return travel.Max;
    default:
      return travel.Min;
  }
}

int YPosition(std::int32_t value, ParamRange range, MarkerTravel travel, std::uint8_t pointType) {
  switch (pointType) {
    case ptBound: {
      if (range.Empty()) return travel.Max;
      std::int64_t above = StepsIn(value, range) * (std::int64_t{travel.Max} + 1) / RangeSize(range);
      return Clamped(travel.Max - above, travel);
    }
    case ptMiddle:
      return travel.Max / 2;
    case ptEnd:
      return 0;
    default:
      return travel.Max;
  }
}

std::int32_t XValue(int left, ParamRange range, MarkerTravel travel) {
  left = travel.Clamp(left);
  if (range.Empty() || left == travel.Min) return range.Min;
  if (left == travel.Max) return range.Max;
  std::int64_t value =
      range.Min + (std::int64_t{left} - travel.Min) * RangeSize(range) / (travel.Max - travel.Min);
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, range.Min, range.Max));
}

std::int32_t YValue(int top, ParamRange range, MarkerTravel travel) {
  top = travel.Clamp(top);
  if (range.Empty()) return range.Min;
  if (top == 0) return range.Max;
  if (top == travel.Max) return range.Min;
  std::int64_t value = range.Min + (std::int64_t{travel.Max} - top) * RangeSize(range) / travel.Max;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, range.Min, range.Max));
}

std::string PointHint(std::optional<std::int32_t> x, std::optional<std::int32_t> y) {
  std::string hint;
  if (x) hint = "x:" + std::to_string(*x);
  if (y) {
    if (!hint.empty()) hint += '\r';
    hint += "y:" + std::to_string(*y);
  }
  return hint;
}

GuideLines GuideLinesFor(int w, int h, int markerWidth) {
  int half = markerWidth / 2;
  return {{{0, half, w, half},
           {0, h - half, w, h - half},
           {0, h / 2, w, h / 2},
           {half, 0, half, h},
           {w - half, 0, w - half, h}}};
}

LayoutValue NbpFromLayout(std::int64_t stored) {
  if (stored >= 1 && stored <= kMaxEnvelopePoints) return {static_cast<int>(stored), std::nullopt};
  int value = stored < 1 ? 1 : kMaxEnvelopePoints;
  return {value, "Nbp " + std::to_string(stored) + " is outside 1..6; " + std::to_string(value) + " is used"};
}

LayoutValue PointTypeFromLayout(std::int64_t stored) {
  if (stored >= 0 && stored <= ptEnd) return {static_cast<int>(stored), std::nullopt};
  return {ptStart, "point type " + std::to_string(stored) + " is outside 0..3; 1 is used"};
}
