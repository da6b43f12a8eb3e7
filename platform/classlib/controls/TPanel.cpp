#include "platform/classlib/controls/TPanel.h"

#include "platform/classlib/controls/control_widgets.h"

TPanel::TPanel(TComponent* owner) : TWinControl(owner, new PaintedWidget(*this), true) {
  static_cast<PaintedWidget*>(Widget())->SetCanvas(&canvas_);
  canvas_.Font().Assign(Font());
  SetBounds(0, 0, 185, 41);
}

void TPanel::FontChanged() {
  canvas_.Font().Assign(Font());
  TWinControl::FontChanged();
}

void TPanel::Paint() {
  TRect r = ClientRect();
  if (borderStyle_ == bsSingle) {
    canvas_.Brush().SetColor(clWindowFrame);
    canvas_.FrameRect(r);
    r = {r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1};
  }
  BevelFrame(canvas_, r, bevelOuter_, bevelWidth_);
  Frame3D(canvas_, r, EffectiveColor(), EffectiveColor(), borderWidth_);
  BevelFrame(canvas_, r, bevelInner_, bevelWidth_);
  canvas_.Brush().SetColor(EffectiveColor());
  canvas_.Brush().SetStyle(bsSolid);
  canvas_.FillRect(r);
  canvas_.Brush().SetStyle(bsClear);
  int textHeight = canvas_.TextHeight("W");
  TRect line = r;
  line.Top = (r.Top + r.Bottom - textHeight) / 2;
  line.Bottom = line.Top + textHeight;
  unsigned align = alignment_ == taCenter ? DT_CENTER : alignment_ == taRightJustify ? DT_RIGHT : DT_LEFT;
  canvas_.DrawText(Caption(), line, DT_EXPANDTABS | DT_VCENTER | DT_SINGLELINE | align);
  canvas_.Brush().SetStyle(bsSolid);
}
