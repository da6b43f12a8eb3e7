#include "platform/classlib/graphics/TCanvas.h"

#include <QFontMetrics>
#include <QImage>
#include <algorithm>

#include "platform/classlib/base/qt_text.h"
#include "platform/classlib/graphics/TGraphic.h"

namespace {

// How a pen or a shape's brush meets the pixels below it.
struct Ink {
  QBrush brush;
  QPainter::CompositionMode mode = QPainter::CompositionMode_Source;
  bool skip = false;
};

QColor Inverted(QColor c) {
  return QColor(255 - c.red(), 255 - c.green(), 255 - c.blue());
}

Ink MixInk(QBrush brush, TPenMode mode) {
  using CM = QPainter::CompositionMode;
  static constexpr CM kModes[] = {
      CM::CompositionMode_Source,               // pmBlack (colour replaced)
      CM::CompositionMode_Source,               // pmWhite (colour replaced)
      CM::CompositionMode_Source,               // pmNop (skipped)
      CM::RasterOp_NotDestination,              // pmNot
      CM::CompositionMode_Source,               // pmCopy
      CM::CompositionMode_Source,               // pmNotCopy (colour inverted)
      CM::RasterOp_SourceOrNotDestination,      // pmMergePenNot
      CM::RasterOp_SourceAndNotDestination,     // pmMaskPenNot
      CM::RasterOp_NotSourceOrDestination,      // pmMergeNotPen
      CM::RasterOp_NotSourceAndDestination,     // pmMaskNotPen
      CM::RasterOp_SourceOrDestination,         // pmMerge
      CM::RasterOp_NotSourceAndNotDestination,  // pmNotMerge
      CM::RasterOp_SourceAndDestination,        // pmMask
      CM::RasterOp_NotSourceOrNotDestination,   // pmNotMask
      CM::RasterOp_SourceXorDestination,        // pmXor
      CM::RasterOp_NotSourceXorDestination,     // pmNotXor
  };
  Ink ink{std::move(brush), kModes[mode], mode == pmNop};
  if (mode == pmBlack) ink.brush.setColor(Qt::black);
  if (mode == pmWhite) ink.brush.setColor(Qt::white);
  if (mode == pmNotCopy) ink.brush.setColor(Inverted(ink.brush.color()));
  return ink;
}

void FillSpans(QPainter& painter, std::span<const Span> spans, const Ink& ink) {
  if (ink.skip || spans.empty()) return;
  painter.setCompositionMode(ink.mode);
  for (const Span& s : spans)
    if (s.X2 > s.X1) painter.fillRect(QRect(s.X1, s.Y, s.X2 - s.X1, 1), ink.brush);
  painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

QBrush BrushOf(const TBrush& brush) {
  static constexpr Qt::BrushStyle kPatterns[] = {Qt::SolidPattern, Qt::NoBrush,         Qt::HorPattern,
                                                 Qt::VerPattern,   Qt::FDiagPattern,    Qt::BDiagPattern,
                                                 Qt::CrossPattern, Qt::DiagCrossPattern};
  return QBrush(ColorToQColor(brush.Color()), kPatterns[brush.Style()]);
}

std::vector<Span> BoxSpans(TRect box) {
  std::vector<Span> spans;
  if (box.IsEmpty()) return spans;
  for (int y = box.Top; y < box.Bottom; ++y) spans.push_back({y, box.Left, box.Right});
  return spans;
}

TRect Normalized(int x1, int y1, int x2, int y2) {
  return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

TRect Inset(TRect r, int by) {
  return {r.Left + by, r.Top + by, r.Right - by, r.Bottom - by};
}

QRect ToQRect(const TRect& r) {
  return QRect(r.Left, r.Top, r.Width(), r.Height());
}

// Coordinates are 16-bit, as on the original screen, so a wild value from a stored layout costs
// no more than a shape as large as that range.
constexpr int kMinCoordinate = -32768, kMaxCoordinate = 32767;
int Coordinate(int v) {
  return std::clamp(v, kMinCoordinate, kMaxCoordinate);
}
TPoint Clamped(TPoint p) {
  return {Coordinate(p.X), Coordinate(p.Y)};
}
TRect Clamped(const TRect& r) {
  return {Coordinate(r.Left), Coordinate(r.Top), Coordinate(r.Right), Coordinate(r.Bottom)};
}

// The part of the logical plane that lands on the painter's device. The world transform, not the
// device transform: when Qt renders a widget into its parent (a grab of the whole form), the
// device is still the widget while the device transform adds the redirection offset.
TRect VisibleArea(QPainter& painter) {
  const QPaintDevice* device = painter.device();
  bool invertible = false;
  const QTransform toLogical = painter.worldTransform().inverted(&invertible);
  if (!device || !invertible) return {kMinCoordinate, kMinCoordinate, kMaxCoordinate, kMaxCoordinate};
  const QRect area = toLogical.mapRect(QRect(0, 0, device->width(), device->height()));
  return {area.left(), area.top(), area.right() + 1, area.bottom() + 1};
}

// Only the pen positions whose square can reach the visible area.
std::vector<TPoint> VisibleCentres(std::span<const TPoint> path, TRect visible, int width) {
  std::vector<TPoint> kept;
  for (TPoint p : path)
    if (p.X + width >= visible.Left && p.X - width < visible.Right && p.Y + width >= visible.Top &&
        p.Y - width < visible.Bottom)
      kept.push_back(p);
  return kept;
}

}  // namespace

void PreparePainter(QPainter& painter) {
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setRenderHint(QPainter::TextAntialiasing, false);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
}

template <class DrawFn>
void TCanvas::Paint(DrawFn&& draw) {
  if (painter_) {
    draw(*painter_);
    return;
  }
  QPaintDevice* device = deviceProvider_ ? deviceProvider_() : nullptr;
  if (!device) return;
  {
    QPainter painter(device);
    if (!painter.isActive()) return;
    PreparePainter(painter);
    draw(painter);
  }
  if (afterDraw_) afterDraw_();
}

QPainter* TCanvas::BeginPaint(QPainter& painter) {
  PreparePainter(painter);
  return std::exchange(painter_, &painter);
}

void TCanvas::EndPaint(QPainter* previous) {
  painter_ = previous;
}

void TCanvas::SetDeviceProvider(std::function<QPaintDevice*()> provider, std::function<void()> afterDraw) {
  deviceProvider_ = std::move(provider);
  afterDraw_ = std::move(afterDraw);
}

bool TCanvas::DrawsOutline() const {
  return pen_.Style() != psClear;
}

int TCanvas::PenWidth() const {
  return std::min(pen_.Width(), kMaxPenWidth);
}

TRect TCanvas::PenBox(TRect box) const {
  const int w = PenWidth();
  if (w <= 1 || pen_.Style() == psInsideFrame) return box;
  // A wide pen is centred on the shape's edge.
  return {box.Left - w / 2, box.Top - w / 2, box.Right + (w - 1) / 2, box.Bottom + (w - 1) / 2};
}

void TCanvas::DrawOutline(QPainter& painter, std::span<const Span> spans) {
  FillSpans(painter, spans, MixInk(QBrush(ColorToQColor(pen_.Color())), pen_.Mode()));
}

void TCanvas::FillShape(QPainter& painter, std::span<const Span> spans) {
  if (brush_.Style() == bsClear) return;
  FillSpans(painter, spans, MixInk(BrushOf(brush_), pen_.Mode()));
}

// Strokes the pixels of a path: styled one-pixel pens leave gaps (filled with the brush colour
// unless the brush is not solid), wider pens are always solid.
void TCanvas::DrawLines(QPainter& painter, std::span<const TPoint> path) {
  if (!DrawsOutline() || path.empty()) return;
  const std::span<const int> pattern = DashPattern(pen_.Style());
  if (PenWidth() > 1 || pattern.empty()) {
    DrawOutline(painter, WidenPixels(VisibleCentres(path, VisibleArea(painter), PenWidth()), PenWidth()));
    return;
  }
  std::vector<TPoint> on, off;
  for (std::size_t i = 0; i < path.size(); ++i)
    (DashIsOn(pattern, static_cast<int>(i)) ? on : off).push_back(path[i]);
  DrawOutline(painter, PixelsToSpans(std::move(on)));
  if (brush_.Style() == bsSolid)
    FillSpans(painter, PixelsToSpans(std::move(off)),
              MixInk(QBrush(ColorToQColor(brush_.Color())), pen_.Mode()));
}

void TCanvas::LineTo(int x, int y) {
  const std::vector<TPoint> path = LinePixels(Clamped(penPos_), Clamped(TPoint{x, y}));
  Paint([&](QPainter& painter) { DrawLines(painter, path); });
  penPos_ = {x, y};
}

void TCanvas::Polyline(std::span<const TPoint> points) {
  std::vector<TPoint> path;
  for (std::size_t i = 1; i < points.size(); ++i) {
    const std::vector<TPoint> segment = LinePixels(Clamped(points[i - 1]), Clamped(points[i]));
    path.insert(path.end(), segment.begin(), segment.end());
  }
  if (PenWidth() > 1 || DashPattern(pen_.Style()).empty()) {
    // Each pixel once, so that a mixing pen does not cancel itself where the path crosses.
    Paint([&](QPainter& painter) {
      if (DrawsOutline())
        DrawOutline(painter, WidenPixels(VisibleCentres(path, VisibleArea(painter), PenWidth()), PenWidth()));
    });
    return;
  }
  Paint([&](QPainter& painter) { DrawLines(painter, path); });
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  const TRect box = Clamped(Normalized(x1, y1, x2, y2));
  Paint([&](QPainter& painter) {
    if (!DrawsOutline()) {
      FillShape(painter, BoxSpans(box));
      return;
    }
    const int w = PenWidth();
    const TRect outer = PenBox(box);
    FillShape(painter, BoxSpans(Inset(outer, w)));
    if (w == 1 && !DashPattern(pen_.Style()).empty())
      DrawLines(painter, BorderPixels(box));
    else
      DrawOutline(painter, FrameSpans(outer, w));
  });
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  const TRect box = Clamped(Normalized(x1, y1, x2, y2));
  Paint([&](QPainter& painter) {
    if (!DrawsOutline()) {
      FillShape(painter, EllipseSpans(box));
      return;
    }
    const int w = PenWidth();
    if (w == 1) {
      std::vector<Span> outline, inside;
      EllipseOutline(box, outline, inside);
      FillShape(painter, inside);
      DrawOutline(painter, outline);
      return;
    }
    const TRect outer = PenBox(box);
    const std::vector<Span> outerSpans = EllipseSpans(outer);
    const std::vector<Span> innerSpans = EllipseSpans(Inset(outer, w));
    FillShape(painter, innerSpans);
    DrawOutline(painter, SubtractSpans(outerSpans, innerSpans));
  });
}

void TCanvas::FillRect(const TRect& r) {
  if (brush_.Style() == bsClear || r.IsEmpty()) return;
  Paint([&](QPainter& painter) {
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(ToQRect(r), BrushOf(brush_));
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  });
}

void TCanvas::FrameRect(const TRect& r) {
  if (brush_.Style() == bsClear) return;
  Paint([&](QPainter& painter) {
    FillSpans(painter, FrameSpans(Clamped(r), 1), MixInk(BrushOf(brush_), pmCopy));
  });
}

void TCanvas::DrawFocusRect(const TRect& r) {
  const std::vector<Span> spans = PixelsToSpans(FocusRectPixels(Clamped(r)));
  Paint([&](QPainter& painter) { FillSpans(painter, spans, MixInk(QBrush(Qt::white), pmXor)); });
}

void TCanvas::Draw(int x, int y, const TGraphic& graphic) {
  if (graphic.Empty()) return;
  Paint([&](QPainter& painter) { graphic.Draw(painter, QRect(x, y, graphic.Width(), graphic.Height())); });
}

void TCanvas::StretchDraw(const TRect& r, const TGraphic& graphic) {
  if (graphic.Empty()) return;
  Paint([&](QPainter& painter) { graphic.Draw(painter, ToQRect(r)); });
}

void TCanvas::DrawImage(int x, int y, const QImage& image) {
  if (image.isNull()) return;
  Paint([&](QPainter& painter) { painter.drawImage(QPoint(x, y), image); });
}

int TCanvas::TextWidth(const std::string& text1252) const {
  return QFontMetrics(font_.ToQFont()).horizontalAdvance(ToQString(text1252));
}

int TCanvas::TextHeight(const std::string& /*text1252*/) const {
  return font_.CellHeight();
}

void TCanvas::TextOut(int x, int y, const std::string& text1252) {
  const QFont font = font_.ToQFont();
  const QFontMetrics metrics(font);
  const QString text = ToQString(text1252);
  const int width = metrics.horizontalAdvance(text);
  Paint([&](QPainter& painter) {
    if (brush_.Style() == bsSolid)
      painter.fillRect(QRect(x, y, width, metrics.height()), ColorToQColor(brush_.Color()));
    painter.setFont(font);
    painter.setPen(ColorToQColor(font_.Color()));
    painter.drawText(QPoint(x, y + metrics.ascent()), text);
  });
  penPos_ = {x + width, y};
}

void TCanvas::TextRect(const TRect& r, int x, int y, const std::string& text1252) {
  const QFont font = font_.ToQFont();
  const QFontMetrics metrics(font);
  Paint([&](QPainter& painter) {
    painter.save();
    painter.setClipRect(ToQRect(r), Qt::IntersectClip);
    if (brush_.Style() == bsSolid) painter.fillRect(ToQRect(r), ColorToQColor(brush_.Color()));
    painter.setFont(font);
    painter.setPen(ColorToQColor(font_.Color()));
    painter.drawText(QPoint(x, y + metrics.ascent()), ToQString(text1252));
    painter.restore();
  });
}

void TCanvas::DrawTextLines(QPainter& painter, const std::vector<TextLine>& lines, const TRect& r,
                            unsigned flags) {
  const QFont font = font_.ToQFont();
  const QFontMetrics metrics(font);
  const int lineHeight = metrics.height();
  const int totalHeight = lineHeight * static_cast<int>(lines.size());
  int top = r.Top;
  if (flags & DT_SINGLELINE) {
    if (flags & DT_VCENTER) top = r.Top + (r.Height() - totalHeight) / 2;
    if (flags & DT_BOTTOM) top = r.Bottom - totalHeight;
  }
  painter.save();
  if (!(flags & DT_NOCLIP)) painter.setClipRect(ToQRect(r), Qt::IntersectClip);
  painter.setFont(font);
  const QColor color = ColorToQColor(font_.Color());
  painter.setPen(color);
  for (const TextLine& line : lines) {
    const QString text = ToQString(line.text);
    const int width = metrics.horizontalAdvance(text);
    int left = r.Left;
    if (flags & DT_CENTER) left = r.Left + (r.Width() - width) / 2;
    if (flags & DT_RIGHT) left = r.Right - width;
    if (brush_.Style() == bsSolid)
      painter.fillRect(QRect(left, top, width, lineHeight), ColorToQColor(brush_.Color()));
    painter.drawText(QPoint(left, top + metrics.ascent()), text);
    for (std::size_t u : line.underlined) {
      const int x = left + metrics.horizontalAdvance(ToQString(line.text.substr(0, u)));
      const int w = metrics.horizontalAdvance(ToQString(line.text.substr(u, 1)));
      painter.fillRect(QRect(x, top + metrics.ascent() + 1, w, 1), color);
    }
    top += lineHeight;
  }
  painter.restore();
}

int TCanvas::DrawText(const std::string& text1252, TRect& r, unsigned flags) {
  const QFontMetrics metrics(font_.ToQFont());
  auto measure = [&](std::string_view part) { return metrics.horizontalAdvance(ToQString(part)); };
  const std::vector<TextLine> lines = LayoutTextLines(text1252, flags, r.Width(), measure);
  const int height = metrics.height() * static_cast<int>(lines.size());
  if (flags & DT_CALCRECT) {
    int widest = 0;
    for (const TextLine& line : lines) widest = std::max(widest, measure(line.text));
    r.Right = r.Left + widest;
    r.Bottom = r.Top + height;
    return height;
  }
  Paint([&](QPainter& painter) { DrawTextLines(painter, lines, r, flags); });
  return height;
}

void TCanvas::DrawTextEmbossed(const std::string& text1252, TRect r, unsigned flags) {
  const TColor color = font_.Color();
  const TBrushStyle style = brush_.Style();
  brush_.SetStyle(bsClear);
  TRect shifted{r.Left + 1, r.Top + 1, r.Right + 1, r.Bottom + 1};
  font_.SetColor(clBtnHighlight);
  DrawText(text1252, shifted, flags & ~DT_CALCRECT);
  font_.SetColor(clBtnShadow);
  DrawText(text1252, r, flags & ~DT_CALCRECT);
  font_.SetColor(color);
  brush_.SetStyle(style);
}

TColor TCanvas::Pixels(int x, int y) {
  QImage* image = nullptr;
  QPoint at(x, y);
  if (painter_) {
    image = dynamic_cast<QImage*>(painter_->device());
    at = painter_->deviceTransform().map(at);
  } else if (deviceProvider_) {
    image = dynamic_cast<QImage*>(deviceProvider_());
  }
  if (!image || !image->valid(at)) return -1;
  return QColorToColor(QColor(image->pixel(at)));
}

void TCanvas::SetPixels(int x, int y, TColor color) {
  Paint([&](QPainter& painter) {
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(QRect(x, y, 1, 1), ColorToQColor(color));
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  });
}

CanvasPainting::CanvasPainting(TCanvas& canvas, QPaintDevice& device)
    : canvas_(canvas), owned_(std::make_unique<QPainter>(&device)) {
  // A device that cannot be painted now (an empty image) leaves the canvas as it was.
  previous_ = owned_->isActive() ? canvas_.BeginPaint(*owned_) : canvas_.Painter();
}

CanvasPainting::CanvasPainting(TCanvas& canvas, QPainter& painter) : canvas_(canvas) {
  previous_ = canvas_.BeginPaint(painter);
}

CanvasPainting::~CanvasPainting() {
  canvas_.EndPaint(previous_);
  if (owned_ && owned_->isActive()) owned_->end();
}
