#include "platform/classlib/controls/TGroupBox.h"

#include <QGroupBox>

#include "platform/classlib/base/qt_text.h"

// The caption sits on the frame's top line, as the controls placed inside the box expect: the
// desktop style would put the frame below the caption, through the first row of controls.
constexpr const char* kFrameOnCaptionLine =
    "QGroupBox { border: 1px solid palette(mid); border-radius: 0px; margin-top: 6px; }"
    "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left; left: 6px;"
    " padding: 0px 1px; }";

TGroupBox::TGroupBox(TComponent* owner) : TWinControl(owner, new QGroupBox) {
  Widget()->setStyleSheet(kFrameOnCaptionLine);
  SetBounds(0, 0, 185, 105);
}

void TGroupBox::CaptionChanged() {
  if (auto* box = static_cast<QGroupBox*>(Widget())) box->setTitle(ToQString(Caption()));
}
