#include "platform/classlib/controls/TRadioButton.h"

#include <QRadioButton>
#include <QSignalBlocker>

#include "platform/classlib/base/qt_text.h"
#include "platform/classlib/controls/control_widgets.h"

TRadioButton::TRadioButton(TComponent* owner) : TWinControl(owner, new QRadioButton) {
  clicksFromMouse_ = false;
  Radio()->setAutoExclusive(false);  // the class library's sibling rule decides
  QObject::connect(Radio(), &QRadioButton::clicked, Radio(),
                   [this](bool nowChecked) { RunHandler([&] { UserClicked(nowChecked); }); });
  SetBounds(0, 0, 113, 17);
}

QRadioButton* TRadioButton::Radio() const {
  return static_cast<QRadioButton*>(Widget());
}

void TRadioButton::ShowChecked() {
  if (!Radio()) return;
  QSignalBlocker block(Radio());
  Radio()->setChecked(checked_);
}

void TRadioButton::UserClicked(bool) {
  if (checked_) {
    ShowChecked();  // clicking the checked button leaves it checked
    return;
  }
  SetChecked(true);
}

void TRadioButton::SetChecked(bool value) {
  if (value == checked_) return;
  checked_ = value;
  ShowChecked();
  if (!value) return;
  UncheckSiblings();
  Click();
}

void TRadioButton::UncheckSiblings() {
  TWinControl* parent = Parent();
  if (!parent) return;
  for (int i = 0; i < parent->ControlCount(); ++i)
    if (auto* other = dynamic_cast<TRadioButton*>(parent->Controls(i)); other && other != this)
      other->SetChecked(false);
}

void TRadioButton::CaptionChanged() {
  if (Radio()) Radio()->setText(ToQString(Caption()));
}
