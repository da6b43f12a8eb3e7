// A drawing surface with the class library's screen rules over a QPainter: lines leave out their
// end point, rectangles and ellipses cover x1..x2-1 x y1..y2-1, whole pixels, no anti-aliasing,
// colours 0x00BBGGRR. It draws while a painter is attached (CanvasPainting), or, outside painting,
// on the device its provider hands out (a bitmap's image); otherwise drawing does nothing.
#pragma once

#include <QPainter>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "platform/classlib/graphics/TBrush.h"
#include "platform/classlib/graphics/TFont.h"
#include "platform/classlib/graphics/TPen.h"
#include "platform/classlib/graphics/geometry.h"
#include "platform/classlib/graphics/raster.h"
#include "platform/classlib/graphics/text_layout.h"

class QImage;
class QPaintDevice;
class TGraphic;

class TCanvas : public TPersistent {
 public:
  // Wider pens draw this wide: a stored layout cannot make one line cost unbounded work.
  static constexpr int kMaxPenWidth = 100;

  TCanvas() = default;
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;
  std::string ClassName() const override { return "TCanvas"; }

  TFont& Font() { return font_; }
  TPen& Pen() { return pen_; }
  TBrush& Brush() { return brush_; }
  const TFont& Font() const { return font_; }
  const TPen& Pen() const { return pen_; }
  const TBrush& Brush() const { return brush_; }

  TPoint PenPos() const { return penPos_; }
  void SetPenPos(TPoint position) { penPos_ = position; }
  void MoveTo(int x, int y) { penPos_ = {x, y}; }
  void LineTo(int x, int y);
  // Lines through the points, the last point left out; PenPos is not used or changed.
  void Polyline(std::span<const TPoint> points);
  void Rectangle(int x1, int y1, int x2, int y2);
  void Rectangle(const TRect& r) { Rectangle(r.Left, r.Top, r.Right, r.Bottom); }
  void Ellipse(int x1, int y1, int x2, int y2);
  void FillRect(const TRect& r);       // the brush over the box, no outline, no mix mode
  void FrameRect(const TRect& r);      // a one-pixel border in the brush colour
  void DrawFocusRect(const TRect& r);  // dotted, inverting: a second call erases it

  void Draw(int x, int y, const TGraphic& graphic);
  void StretchDraw(const TRect& r, const TGraphic& graphic);
  // Paints an image with its alpha (glyphs with their transparent colour removed).
  void DrawImage(int x, int y, const QImage& image);

  // Text in the font colour, top-left at (x, y), on the brush colour unless the brush is clear;
  // PenPos moves to the end of the text.
  void TextOut(int x, int y, const std::string& text1252);
  // Text clipped to r, at (x, y), over r filled with the brush unless it is clear.
  void TextRect(const TRect& r, int x, int y, const std::string& text1252);
  int TextWidth(const std::string& text1252) const;
  int TextHeight(const std::string& text1252) const;
  // The DT_* flags; returns the height of the text. With DT_CALCRECT nothing is drawn and r's
  // right and bottom become the text's extent.
  int DrawText(const std::string& text1252, TRect& r, unsigned flags);
  // Disabled text: in the highlight colour 1 pixel right and down, then in the shadow colour.
  void DrawTextEmbossed(const std::string& text1252, TRect r, unsigned flags);

  // The pixel's colour; -1 when it lies outside the surface or the surface cannot be read.
  TColor Pixels(int x, int y);
  void SetPixels(int x, int y, TColor color);

  // --- Qt boundary ---
  // Draws through `painter` (owned by the caller) until EndPaint; returns the painter it replaces.
  QPainter* BeginPaint(QPainter& painter);
  void EndPaint(QPainter* previous);
  bool IsPainting() const { return painter_ != nullptr; }
  QPainter* Painter() const { return painter_; }
  // Where drawing outside painting goes; afterDraw runs after each such drawing call.
  void SetDeviceProvider(std::function<QPaintDevice*()> provider, std::function<void()> afterDraw = {});

 private:
  template <class DrawFn>
  void Paint(DrawFn&& draw);
  void DrawLines(QPainter& painter, std::span<const TPoint> path);
  void DrawOutline(QPainter& painter, std::span<const Span> spans);
  void FillShape(QPainter& painter, std::span<const Span> spans);
  TRect PenBox(TRect box) const;
  bool DrawsOutline() const;
  int PenWidth() const;  // the pen's width, at most kMaxPenWidth
  void DrawTextLines(QPainter& painter, const std::vector<TextLine>& lines, const TRect& r, unsigned flags);

  TFont font_;
  TPen pen_;
  TBrush brush_;
  TPoint penPos_;
  QPainter* painter_ = nullptr;
  std::function<QPaintDevice*()> deviceProvider_;
  std::function<void()> afterDraw_;
};

// Attaches a painter to a canvas for the lifetime of the scope: a new one on `device`, or the
// caller's `painter` (a parent painting a windowless child through a translated painter).
class CanvasPainting {
 public:
  CanvasPainting(TCanvas& canvas, QPaintDevice& device);
  CanvasPainting(TCanvas& canvas, QPainter& painter);
  ~CanvasPainting();
  CanvasPainting(const CanvasPainting&) = delete;
  CanvasPainting& operator=(const CanvasPainting&) = delete;

 private:
  TCanvas& canvas_;
  std::unique_ptr<QPainter> owned_;
  QPainter* previous_ = nullptr;
};

// Turns off every kind of smoothing, so that drawing lands on whole pixels.
void PreparePainter(QPainter& painter);
