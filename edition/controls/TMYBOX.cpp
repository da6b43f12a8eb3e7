#include "edition/controls/TMYBOX.h"

#include "platform/classlib/graphics/resources.h"

TMYBOX::TMYBOX(TComponent* owner) : TShape(owner) {
  InitEditionControl(*this, owner, "Box");
  if (const auto* window = dynamic_cast<const TControl*>(owner)) {
    Pen().SetColor(window->Font().Color());
    Brush().SetColor(window->Color());
  }
}

void TMYBOX::SetDesignMode(bool) {
  SendToBack();
}

TMYBITMAP::TMYBITMAP(TComponent* owner) : TImage(owner) {
  InitEditionControl(*this, owner, "Picture");
  SetStretch(true);
  Picture().Bitmap().Assign(*LoadBitmapResource("Logo"));
  SetAutoSize(true);
  SetAutoSize(false);
}

void TMYBITMAP::SetDesignMode(bool) {
  SendToBack();
}
