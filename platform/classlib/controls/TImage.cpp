#include "platform/classlib/controls/TImage.h"

TImage::TImage(TComponent* owner) : TGraphicControl(owner) {
  picture_.OnChange = [this] { PictureChanged(); };
  SetBounds(0, 0, 105, 105);
}

void TImage::SetAutoSize(bool value) {
  autoSize_ = value;
  PictureChanged();
}

void TImage::SetStretch(bool value) {
  stretch_ = value;
  Invalidate();
}

void TImage::SetCenter(bool value) {
  center_ = value;
  Invalidate();
}

void TImage::PictureChanged() {
  const TGraphic* graphic = picture_.Graphic();
  if (autoSize_ && graphic && !graphic->Empty())
    SetBounds(Left(), Top(), graphic->Width(), graphic->Height());
  Invalidate();
}

void TImage::EnabledChanged() {
  Widget()->setAttribute(Qt::WA_TransparentForMouseEvents, !Enabled());
  Invalidate();
}

void TImage::Paint() {
  const TGraphic* graphic = picture_.Graphic();
  if (!graphic || graphic->Empty()) return;
  if (stretch_) {
    Canvas().StretchDraw(ClientRect(), *graphic);
  } else if (center_) {
    Canvas().Draw((Width() - graphic->Width()) / 2, (Height() - graphic->Height()) / 2, *graphic);
  } else {
    Canvas().Draw(0, 0, *graphic);
  }
}
