/*
 * Draws a bevel as nested rectangles: BevelFrame only picks the two colours, and Frame3D draws the
 * lines.
 */
#include "platform/classlib/controls/bevels.h"

void Frame3D(TCanvas& canvas, TRect& r, TColor top, TColor bottom, int width) {
  // Stops early once r is empty. With width 2, a rectangle of 0,0,10,10 comes back as 2,2,8,8.
  for (int i = 0; i < width && !r.IsEmpty(); ++i) {
    int x0 = r.Left, y0 = r.Top, x1 = r.Right - 1, y1 = r.Bottom - 1;
    canvas.Pen().SetColor(top);
    canvas.MoveTo(x0, y1);
    canvas.LineTo(x0, y0);
    canvas.LineTo(x1, y0);
    canvas.Pen().SetColor(bottom);
    canvas.LineTo(x1, y1);
    canvas.LineTo(x0 - 1, y1);
    r = {r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1};
  }
}

void BevelFrame(TCanvas& canvas, TRect& r, TPanelBevel bevel, int width) {
  if (bevel == bvNone) return;
  bool lowered = bevel == bvLowered;
  Frame3D(canvas, r, lowered ? clBtnShadow : clBtnHighlight, lowered ? clBtnHighlight : clBtnShadow, width);
}
