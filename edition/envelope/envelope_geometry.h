// The envelope's geometry and value mappings: the size of its point markers, the travel each
// point may move over, and how a point's place maps to its parameter's value and back. Products
// are taken in 64 bits. The two directions are not inverses inside a range; both ends are exact.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "edition/params/edition_params.h"

inline constexpr int kMaxEnvelopePoints = 6;

// How a coordinate of a point is set: from its parameter (draggable), or fixed at the start, the
// middle or the end of its travel.
enum EnvelopePointType : std::uint8_t { ptBound = 0, ptStart = 1, ptMiddle = 2, ptEnd = 3 };

// Markers are square: W div 120 + 6 for an envelope W pixels wide.
int MarkerSide(int clientWidth);

// The places a marker's Left (or Top) may take, both ends included.
struct MarkerTravel {
  int Min = 0;
  int Max = 0;
  // Brought within the travel: to Min when below it, then to Max when above it.
  int Clamp(int position) const;
};
// Point 1 starts at the left edge, every other one at the right edge of the previous marker, and
// each may move over W div Nbp less its own width.
MarkerTravel XTravel(int startLeft, int clientWidth, int nbp, int markerWidth);
// Top 0 is the maximum; the bottom of the client area the minimum.
MarkerTravel YTravel(int clientHeight, int markerHeight);

// The Left or Top of a point whose coordinate has Value in Range, by its point type.
int XPosition(std::int32_t value, ParamRange range, MarkerTravel travel, std::uint8_t pointType);
int YPosition(std::int32_t value, ParamRange range, MarkerTravel travel, std::uint8_t pointType);
// The value a marker standing at Left or Top shows, once brought within its travel.
std::int32_t XValue(int left, ParamRange range, MarkerTravel travel);
std::int32_t YValue(int top, ParamRange range, MarkerTravel travel);

// A marker's hint: "x:" and the horizontal value, a carriage return, "y:" and the vertical one,
// each only for a coordinate bound to a parameter; empty for a point fixed in both.
std::string PointHint(std::optional<std::int32_t> x, std::optional<std::int32_t> y);

// The guide lines under the envelope line, each drawn from From to To (leaving out To): three
// across at h, H - h and H div 2, two down at h and W - h, where h is half a marker's width.
struct GuideLine {
  int FromX, FromY, ToX, ToY;
  bool operator==(const GuideLine&) const = default;
};
struct GuideLines {
  GuideLine Lines[5];
};
GuideLines GuideLinesFor(int clientWidth, int clientHeight, int markerWidth);

// Stored counts and point types as a layout may give them: the number of points within 1..6 (the
// nearer limit), a point type within 0..3 (1 for any other); with a warning for the load report.
struct LayoutValue {
  int Value = 0;
  std::optional<std::string> Warning;
};
LayoutValue NbpFromLayout(std::int64_t stored);
LayoutValue PointTypeFromLayout(std::int64_t stored);
