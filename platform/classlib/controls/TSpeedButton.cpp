#include "platform/classlib/controls/TSpeedButton.h"

#include "platform/classlib/controls/TWinControl.h"
#include "platform/classlib/controls/bevels.h"
#include "platform/classlib/graphics/glyphs.h"

TSpeedButton::TSpeedButton(TComponent* owner) : TGraphicControl(owner) {
  clicksFromMouse_ = false;
  glyph_.OnChange = [this] { Invalidate(); };
  SetBounds(0, 0, 25, 25);
}

void TSpeedButton::SetNumGlyphs(int value) {
  numGlyphs_ = value < 1 ? 1 : value > 4 ? 4 : value;
  Invalidate();
}

void TSpeedButton::SetMargin(int value) {
  margin_ = value;
  Invalidate();
}

void TSpeedButton::SetSpacing(int value) {
  spacing_ = value;
  Invalidate();
}

void TSpeedButton::SetDown(bool value) {
  if (groupIndex_ == 0) value = false;
  if (value == down_) return;
  if (!value && !allowAllUp_) {
    // The last button of a group that may not be all up stays down.
    bool another = false;
    if (TWinControl* parent = Parent())
      for (int i = 0; i < parent->ControlCount(); ++i)
        if (auto* b = dynamic_cast<TSpeedButton*>(parent->Controls(i));
            b && b != this && b->groupIndex_ == groupIndex_ && b->down_)
          another = true;
    if (!another) return;
  }
  down_ = value;
  if (down_) ReleaseGroup();
  Invalidate();
}

void TSpeedButton::ReleaseGroup() {
  TWinControl* parent = Parent();
  if (!parent || groupIndex_ == 0) return;
  for (int i = 0; i < parent->ControlCount(); ++i)
    if (auto* b = dynamic_cast<TSpeedButton*>(parent->Controls(i));
        b && b != this && b->groupIndex_ == groupIndex_) {
      b->down_ = false;
      b->Invalidate();
    }
}

void TSpeedButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (button == mbLeft && Enabled()) {
    pressed_ = inside_ = true;
    Repaint();
  }
  TGraphicControl::MouseDown(button, shift, x, y);
}

void TSpeedButton::MouseMove(TShiftState shift, int x, int y) {
  if (pressed_) {
    bool inside = x >= 0 && y >= 0 && x < Width() && y < Height();
    if (inside != inside_) {
      inside_ = inside;
      Invalidate();
    }
  }
  TGraphicControl::MouseMove(shift, x, y);
}

void TSpeedButton::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  bool click = button == mbLeft && pressed_ && x >= 0 && y >= 0 && x < Width() && y < Height();
  if (button == mbLeft) pressed_ = inside_ = false;
  std::weak_ptr<const int> alive = LifeToken();
  TGraphicControl::MouseUp(button, shift, x, y);
  if (alive.expired()) return;  // OnMouseUp freed the button
  if (!click) {
    Invalidate();
    return;
  }
  if (groupIndex_ != 0) SetDown(allowAllUp_ ? !down_ : true);
  Invalidate();
  Click();
}

void TSpeedButton::Paint() {
  TCanvas& canvas = Canvas();
  bool shownDown = down_ || Pressed();
  TRect r = ClientRect();
  canvas.Brush().SetStyle(bsSolid);
  canvas.Brush().SetColor(clBtnFace);
  canvas.FillRect(r);
  canvas.Brush().SetColor(clWindowFrame);
  canvas.FrameRect(r);
  r = {r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1};
  BevelFrame(canvas, r, shownDown ? bvLowered : bvRaised, 1);
  TGlyphState state = !Enabled() ? gsDisabled : down_ && !Pressed() ? gsExclusive : shownDown ? gsDown : gsUp;
  QImage image = GlyphImage(glyph_, numGlyphs_, state);
  int shift = shownDown ? 1 : 0;
  int textWidth = Caption().empty() ? 0 : canvas.TextWidth(Caption());
  int glyphWidth = image.isNull() ? 0 : image.width();
  int gap = glyphWidth > 0 && textWidth > 0 ? spacing_ : 0;
  int total = glyphWidth + gap + textWidth;
  int x = margin_ >= 0 ? margin_ : (Width() - total) / 2;
  if (!image.isNull()) canvas.DrawImage(x + shift, (Height() - image.height()) / 2 + shift, image);
  if (textWidth > 0) {
    canvas.Brush().SetStyle(bsClear);
    TRect text{x + glyphWidth + gap + shift, shift, x + total + shift, Height() + shift};
    if (Enabled())
      canvas.DrawText(Caption(), text, DT_VCENTER | DT_SINGLELINE | DT_LEFT);
    else
      canvas.DrawTextEmbossed(Caption(), text, DT_VCENTER | DT_SINGLELINE | DT_LEFT);
  }
}
