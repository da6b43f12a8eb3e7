#include "platform/classlib/controls/TShape.h"

#include <algorithm>

TShape::TShape(TComponent* owner) : TGraphicControl(owner) {
  pen_.SetColor(clBlack);
  brush_.SetColor(clWhite);
  pen_.OnChange = [this] { Invalidate(); };
  brush_.OnChange = [this] { Invalidate(); };
  SetBounds(0, 0, 65, 65);
}

void TShape::SetShape(TShapeType value) {
  shape_ = value;
  Invalidate();
}

TRect ShapeBox(TShapeType shape, int width, int height, int penWidth) {
  int inset = penWidth / 2;
  TRect box{inset, inset, width - (penWidth - 1) / 2, height - (penWidth - 1) / 2};
  if (shape == stSquare || shape == stRoundSquare || shape == stCircle) {
    int side = std::min(box.Width(), box.Height());
    box.Left += (box.Width() - side) / 2;
    box.Top += (box.Height() - side) / 2;
    box.Right = box.Left + side;
    box.Bottom = box.Top + side;
  }
  return box;
}

void TShape::Paint() {
  TCanvas& canvas = Canvas();
  canvas.Pen().Assign(pen_);
  canvas.Brush().Assign(brush_);
  TRect box = ShapeBox(shape_, Width(), Height(), pen_.Width());
  if (shape_ == stEllipse || shape_ == stCircle)
    canvas.Ellipse(box.Left, box.Top, box.Right, box.Bottom);
  else
    canvas.Rectangle(box);  // round corners are drawn square
}
