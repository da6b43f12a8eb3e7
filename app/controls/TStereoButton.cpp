#include "app/controls/TStereoButton.h"

#include "app/controls/stereo_geometry.h"

TStereoButton::TStereoButton(TComponent* owner) : TGraphicControl(owner) {
  SetBounds(Left(), Top(), 65, 35);
}

void TStereoButton::SetIndicatorColor(int index, TColor value) {
  colors_[index ? 1 : 0] = value;
  Repaint();
}

void TStereoButton::SetIsOn(bool value) {
  if (value == isOn_) return;
  isOn_ = value;
  Repaint();
}

void TStereoButton::SetStateCaption(std::string& caption, const std::string& value) {
  std::string stored = value.substr(0, kMaxCaption);
  if (stored == caption) return;
  caption = std::move(stored);
  Repaint();
}

void TStereoButton::SetShowIndicator(bool show) {
  showIndicator_ = show;
  Repaint();
}

void TStereoButton::Click() {
  SetIsOn(!isOn_);
  TGraphicControl::Click();
}

void TStereoButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (button == mbLeft && Enabled()) {
    pressed_ = true;
    Repaint();
    tracking_ = true;
  }
  TGraphicControl::MouseDown(button, shift, x, y);
}

void TStereoButton::MouseMove(TShiftState shift, int x, int y) {
  if (tracking_) {
    bool pressed = StereoPressedAt(x, y, ClientWidth(), ClientHeight());
    if (pressed != pressed_) {
      pressed_ = pressed;
      Repaint();
    }
  }
  TGraphicControl::MouseMove(shift, x, y);
}

void TStereoButton::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  if (tracking_) {
    tracking_ = false;
    pressed_ = false;
    Repaint();
  }
  TGraphicControl::MouseUp(button, shift, x, y);
}

void TStereoButton::Paint() {
  PaintFace();
  StereoGeometry geometry = LayoutStereoButton(Width(), Height(), pressed_, showIndicator_);
  if (showIndicator_) PaintIndicator(geometry.indicator, geometry.fill);
  PaintCaption(geometry.caption);
}

void TStereoButton::PaintFace() {
  TCanvas& canvas = Canvas();
  const int w = Width();
  const int h = Height();
  canvas.Pen().SetStyle(psSolid);
  canvas.Pen().SetWidth(1);
  canvas.Pen().SetColor(clWindowFrame);
  canvas.Brush().SetStyle(bsSolid);
  canvas.Brush().SetColor(clBtnFace);
  canvas.Rectangle(0, 0, w, h);
  // Bevels above and below only: the light seems to sit in a rocker.
  canvas.Pen().SetColor(pressed_ ? clBtnShadow : clBtnHighlight);
  canvas.MoveTo(1, 1);
  canvas.LineTo(w - 1, 1);
  canvas.MoveTo(2, 2);
  canvas.LineTo(w - 2, 2);
  canvas.Pen().SetColor(pressed_ ? clBtnHighlight : clBtnShadow);
  canvas.MoveTo(1, h - 2);
  canvas.LineTo(w - 1, h - 2);
  if (!pressed_) {
    canvas.MoveTo(2, h - 3);
    canvas.LineTo(w - 2, h - 3);
  }
}

void TStereoButton::PaintIndicator(const TRect& light, const TRect& fill) {
  TCanvas& canvas = Canvas();
  const TPoint shadow[] = {{light.Left, light.Bottom}, {light.Left, light.Top}, {light.Right + 1, light.Top}};
  canvas.Pen().SetColor(clBtnShadow);
  canvas.Polyline(shadow);
  const TPoint highlight[] = {
      {light.Left, light.Bottom}, {light.Right, light.Bottom}, {light.Right, light.Top}};
  canvas.Pen().SetColor(clBtnHighlight);
  canvas.Polyline(highlight);
  canvas.Brush().SetStyle(bsSolid);
  canvas.Brush().SetColor(Enabled() ? IndicatorColor(isOn_ ? 1 : 0) : clBtnFace);
  canvas.FillRect(fill);
}

void TStereoButton::PaintCaption(TRect area) {
  TCanvas& canvas = Canvas();
  const std::string& caption = isOn_ ? captionOn_ : captionOff_;
  canvas.Font().Assign(Font());
  canvas.Brush().SetStyle(bsClear);
  constexpr unsigned flags = DT_SINGLELINE | DT_VCENTER | DT_CENTER;
  if (Enabled())
    canvas.DrawText(caption, area, flags);
  else
    canvas.DrawTextEmbossed(caption, area, flags);
}
