#include "platform/classlib/controls/TCheckBox.h"

#include <QCheckBox>
#include <QSignalBlocker>

#include "platform/classlib/base/qt_text.h"
#include "platform/classlib/controls/control_widgets.h"

namespace {

Qt::CheckState ToQt(TCheckBoxState state) {
  return state == cbChecked ? Qt::Checked : state == cbGrayed ? Qt::PartiallyChecked : Qt::Unchecked;
}

TCheckBoxState FromQt(int state) {
  return state == Qt::Checked ? cbChecked : state == Qt::PartiallyChecked ? cbGrayed : cbUnchecked;
}

}  // namespace

TCheckBox::TCheckBox(TComponent* owner) : TWinControl(owner, new QCheckBox) {
  clicksFromMouse_ = false;
  SetTabStop(true);
  QObject::connect(Box(), &QCheckBox::stateChanged, Box(),
                   [this] { RunHandler([this] { StateFromWidget(); }); });
  SetBounds(0, 0, 97, 17);
}

QCheckBox* TCheckBox::Box() const {
  return static_cast<QCheckBox*>(Widget());
}

void TCheckBox::StateFromWidget() {
  TCheckBoxState state = FromQt(Box()->checkState());
  if (state == state_) return;
  state_ = state;
  Click();
}

void TCheckBox::SetState(TCheckBoxState value) {
  if (value == state_) return;
  state_ = value;
  if (Box()) {
    QSignalBlocker block(Box());
    Box()->setCheckState(ToQt(value));
  }
  Click();
}

void TCheckBox::SetAllowGrayed(bool value) {
  allowGrayed_ = value;
  if (Box()) Box()->setTristate(value);
}

void TCheckBox::SetAlignment(TAlignment value) {
  alignment_ = value;
  if (Box()) Box()->setLayoutDirection(value == taLeftJustify ? Qt::RightToLeft : Qt::LeftToRight);
}

void TCheckBox::CaptionChanged() {
  if (Box()) Box()->setText(ToQString(Caption()));
}
