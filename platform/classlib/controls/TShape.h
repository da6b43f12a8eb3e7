// A windowless shape outlined with Pen and filled with Brush (black pen, white brush).
#pragma once

#include "platform/classlib/controls/TGraphicControl.h"
#include "platform/classlib/graphics/TBrush.h"
#include "platform/classlib/graphics/TPen.h"

enum TShapeType { stRectangle, stSquare, stRoundRect, stRoundSquare, stEllipse, stCircle };

class TShape : public TGraphicControl {
 public:
  explicit TShape(TComponent* owner);
  std::string ClassName() const override { return "TShape"; }

  TShapeType Shape() const { return shape_; }
  void SetShape(TShapeType value);
  TPen& Pen() { return pen_; }
  TBrush& Brush() { return brush_; }

  void Paint() override;

 private:
  TShapeType shape_ = stRectangle;
  TPen pen_;
  TBrush brush_;
};

// The box a shape is drawn in: inset so that a wide pen stays inside the control, squared and
// centred for squares and circles.
TRect ShapeBox(TShapeType shape, int width, int height, int penWidth);
