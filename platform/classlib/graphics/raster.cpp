/*
 * Computes which pixels lines, ellipses, frames and focus rectangles cover, without drawing
 * anything. Shapes come out either as ordered points, which suit walking a dash pattern along a
 * path, or as horizontal spans whose X2 lies just outside. PixelsToSpans turns the first form into
 * the second, and WidenPixels uses it to merge thick strokes.
 */
#include "platform/classlib/graphics/raster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>

#include "platform/classlib/graphics/TPen.h"

// Integer line stepping that leaves out the end point, so equal points give no pixels and joined
// segments do not repeat a corner. From (0,0) to (3,1) it yields (0,0), (1,0), (2,1).
std::vector<TPoint> LinePixels(TPoint from, TPoint to) {
  std::vector<TPoint> pixels;
  const int dx = std::abs(to.X - from.X), dy = std::abs(to.Y - from.Y);
  const int sx = from.X < to.X ? 1 : -1, sy = from.Y < to.Y ? 1 : -1;
  const int steps = std::max(dx, dy);
  pixels.reserve(static_cast<std::size_t>(steps));
  int x = from.X, y = from.Y;
  int error = dx - dy;
  for (int i = 0; i < steps; ++i) {
    pixels.push_back({x, y});
    // Both tests use the error as it was before this step, so one step can move in x and y
    // together.
    const int twice = 2 * error;
    if (twice > -dy) {
      error -= dy;
      x += sx;
    }
    if (twice < dx) {
      error += dx;
      y += sy;
    }
  }
  return pixels;
}

std::vector<Span> PixelsToSpans(std::vector<TPoint> pixels) {
  // The merge below looks just at the last span, so it needs pixels sorted by row and then by X.
  std::sort(pixels.begin(), pixels.end(),
            [](TPoint a, TPoint b) { return a.Y != b.Y ? a.Y < b.Y : a.X < b.X; });
  std::vector<Span> spans;
  for (TPoint p : pixels) {
    // Being equal to X2 means the pixel touches the span and extends it; a smaller X is a
    // duplicate and changes nothing.
    if (!spans.empty() && spans.back().Y == p.Y && p.X <= spans.back().X2) {
      spans.back().X2 = std::max(spans.back().X2, p.X + 1);
      continue;
    }
    spans.push_back({p.Y, p.X, p.X + 1});
  }
  return spans;
}

std::vector<Span> WidenPixels(std::span<const TPoint> centres, int width) {
  if (width <= 1) return PixelsToSpans({centres.begin(), centres.end()});
  // An even width leans up and left: 2 covers offsets -1 to 0, while 3 covers -1 to 1.
  const int before = width / 2;
  std::vector<TPoint> pixels;
  pixels.reserve(centres.size() * static_cast<std::size_t>(width * width));
  for (TPoint c : centres)
    for (int row = 0; row < width; ++row)
      for (int col = 0; col < width; ++col) pixels.push_back({c.X - before + col, c.Y - before + row});
  return PixelsToSpans(std::move(pixels));
}

std::vector<Span> EllipseSpans(TRect box) {
  std::vector<Span> spans;
  const int w = box.Width(), h = box.Height();
  if (w <= 0 || h <= 0) return spans;
  // A pixel belongs to a row when its centre lies inside the ellipse that fills the box; every row
  // keeps at least its middle pixel (two for an even width), so the shape reaches all four sides.
  const double rx = w / 2.0, ry = h / 2.0;
  const int maxInset = (w - 1) / 2;
  spans.reserve(static_cast<std::size_t>(h));
  for (int row = 0; row < h; ++row) {
    const double dy = (row + 0.5 - ry) / ry;
    const double halfWidth = rx * std::sqrt(std::max(0.0, 1.0 - dy * dy));
    // For a 4 x 4 box, row 0 has a half width of about 1.32, so the inset is ceil(2 - 1.32 - 0.5)
    // = 1 and the span covers 2 pixels; row 1 gets inset 0.
    const int inset = std::clamp(static_cast<int>(std::ceil(rx - halfWidth - 0.5)), 0, maxInset);
    spans.push_back({box.Top + row, box.Left + inset, box.Right - inset});
  }
  return spans;
}

// Splits the spans of EllipseSpans into a one-pixel border and its interior, which together cover
// the ellipse without overlap. The first and last rows are border throughout.
void EllipseOutline(TRect box, std::vector<Span>& outline, std::vector<Span>& inside) {
  outline.clear();
  inside.clear();
  const std::vector<Span> rows = EllipseSpans(box);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Span& row = rows[i];
    if (i == 0 || i + 1 == rows.size()) {
      outline.push_back(row);
      continue;
    }
    // Inside: both vertical neighbours belong to the ellipse and the pixel is not a row end.
    const int x1 = std::max({row.X1 + 1, rows[i - 1].X1, rows[i + 1].X1});
    const int x2 = std::min({row.X2 - 1, rows[i - 1].X2, rows[i + 1].X2});
    // Nothing is left between the two borders, so the row goes to the outline whole rather than as
    // two overlapping pieces.
    if (x1 >= x2) {
      outline.push_back(row);
      continue;
    }
    inside.push_back({row.Y, x1, x2});
    outline.push_back({row.Y, row.X1, x1});
    outline.push_back({row.Y, x2, row.X2});
  }
}

std::vector<Span> SubtractSpans(std::span<const Span> outer, std::span<const Span> inner) {
  std::vector<Span> result;
  for (const Span& row : outer) {
    // One inner span per row is used, the first found, which suits the output of EllipseSpans. A
    // row 0 to 10 with a hole 3 to 7 leaves 0 to 3 and 7 to 10.
    auto hole = std::find_if(inner.begin(), inner.end(), [&](const Span& s) { return s.Y == row.Y; });
    if (hole == inner.end() || hole->X2 <= row.X1 || hole->X1 >= row.X2) {
      result.push_back(row);
      continue;
    }
    if (hole->X1 > row.X1) result.push_back({row.Y, row.X1, hole->X1});
    if (hole->X2 < row.X2) result.push_back({row.Y, hole->X2, row.X2});
  }
  return result;
}

std::vector<Span> FrameSpans(TRect box, int width) {
  std::vector<Span> spans;
  if (box.IsEmpty()) return spans;
  width = std::max(1, width);
  for (int y = box.Top; y < box.Bottom; ++y) {
    const bool band = y < box.Top + width || y >= box.Bottom - width;
    // When the sides would meet or overlap, one full span replaces them, so no pixel is covered
    // twice.
    if (band || box.Width() <= 2 * width) {
      spans.push_back({y, box.Left, box.Right});
      continue;
    }
    spans.push_back({y, box.Left, box.Left + width});
    spans.push_back({y, box.Right - width, box.Right});
  }
  return spans;
}

std::vector<TPoint> BorderPixels(TRect box) {
  std::vector<TPoint> pixels;
  if (box.IsEmpty()) return pixels;
  const int left = box.Left, top = box.Top, right = box.Right - 1, bottom = box.Bottom - 1;
  // A box one pixel thick is listed directly, because the walk below would go along it and back
  // again.
  if (left == right || top == bottom) {
    for (int y = top; y <= bottom; ++y)
      for (int x = left; x <= right; ++x) pixels.push_back({x, y});
    return pixels;
  }
  // Clockwise from the top left, each side stopping before the next corner, so a 3 x 3 box gives 8
  // distinct pixels.
  for (int x = left; x < right; ++x) pixels.push_back({x, top});
  for (int y = top; y < bottom; ++y) pixels.push_back({right, y});
  for (int x = right; x > left; --x) pixels.push_back({x, bottom});
  for (int y = bottom; y > top; --y) pixels.push_back({left, y});
  return pixels;
}

std::vector<TPoint> FocusRectPixels(TRect box) {
  std::vector<TPoint> pixels = BorderPixels(box);
  // The parity uses absolute coordinates, so the dots keep their place on the pixel grid wherever
  // the box starts.
  std::erase_if(pixels, [](TPoint p) { return ((p.X + p.Y) & 1) != 0; });
  return pixels;
}

// Run lengths alternate on and off, starting with on. The arrays are static, so the returned span
// stays valid; other styles give an empty one, which DashIsOn treats as solid.
std::span<const int> DashPattern(int penStyle) {
  static constexpr int kDash[] = {18, 6};
  static constexpr int kDot[] = {3, 3};
  static constexpr int kDashDot[] = {9, 6, 3, 6};
  static constexpr int kDashDotDot[] = {9, 3, 3, 3, 3, 3};
  switch (penStyle) {
    case psDash:
      return kDash;
    case psDot:
      return kDot;
    case psDashDot:
      return kDashDot;
    case psDashDotDot:
      return kDashDotDot;
    default:
      return {};
  }
}

bool DashIsOn(std::span<const int> pattern, int index) {
  if (pattern.empty()) return true;
  const int period = std::accumulate(pattern.begin(), pattern.end(), 0);
  // With {9, 6, 3, 6} the period is 24: index 40 gives 16, less 9 and 6 leaves 1, which falls in
  // run 2, an even run and so on.
  int position = index % period;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (position < pattern[i]) return i % 2 == 0;
    position -= pattern[i];
  }
  return false;
}
