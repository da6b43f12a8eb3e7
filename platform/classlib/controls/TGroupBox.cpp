#include "platform/classlib/controls/TGroupBox.h"

#include <QGroupBox>

#include "platform/classlib/base/qt_text.h"

TGroupBox::TGroupBox(TComponent* owner) : TWinControl(owner, new QGroupBox) {
  SetBounds(0, 0, 185, 105);
}

void TGroupBox::CaptionChanged() {
  if (auto* box = static_cast<QGroupBox*>(Widget())) box->setTitle(ToQString(Caption()));
}
