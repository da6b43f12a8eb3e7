// Which pixels the canvas primitives cover, by the class library's screen rules: lines leave out
// their end point, shapes fill and outline the box x1..x2-1 x y1..y2-1. Pure geometry, no drawing.
#pragma once

#include <span>
#include <vector>

#include "platform/classlib/graphics/geometry.h"

// A run of pixels on one row: X1 up to, not including, X2.
struct Span {
  int Y = 0;
  int X1 = 0;
  int X2 = 0;
  bool operator==(const Span&) const = default;
};

// Bresenham from `from` towards `to`, without `to` itself; empty when they are equal.
std::vector<TPoint> LinePixels(TPoint from, TPoint to);

// Any pixel list as sorted, merged row spans, each pixel once.
std::vector<Span> PixelsToSpans(std::vector<TPoint> pixels);
// Every pixel a square pen of `width` pixels covers when it is put on each of `centres`.
std::vector<Span> WidenPixels(std::span<const TPoint> centres, int width);

// The rows of an ellipse inscribed in the box, one span per row, top to bottom.
std::vector<Span> EllipseSpans(TRect box);
// The one-pixel outline of an ellipse and its inside; together they are EllipseSpans(box).
void EllipseOutline(TRect box, std::vector<Span>& outline, std::vector<Span>& inside);
// The pixels of `outer` that are not in `inner`, for rows that both have or only `outer` has.
std::vector<Span> SubtractSpans(std::span<const Span> outer, std::span<const Span> inner);

// A frame `width` pixels wide on the inside of the box, each pixel once.
std::vector<Span> FrameSpans(TRect box, int width);
// The box's border pixels walked clockwise from the top-left corner, each once.
std::vector<TPoint> BorderPixels(TRect box);
// The dotted focus rectangle: every other border pixel, those where x + y is even.
std::vector<TPoint> FocusRectPixels(TRect box);

// The on/off lengths of a styled one-pixel pen, starting with "on"; empty for a solid line.
std::span<const int> DashPattern(int penStyle);
// Whether the pixel with this index along a styled line is drawn.
bool DashIsOn(std::span<const int> pattern, int index);
