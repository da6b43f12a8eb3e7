#include "platform/classlib/controls/TComboBox.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

#include "platform/classlib/base/qt_text.h"
#include "platform/classlib/controls/control_widgets.h"

namespace {

// Runs OnDropDown before the list opens, so the items it adds are in it.
class DropDownComboBox : public QComboBox {
 public:
  TComboBox* control = nullptr;
  void showPopup() override {
    if (control) RunHandler([this] { control->DropDown(); });
    QComboBox::showPopup();
  }
};

DropDownComboBox* MakeBox() {
  auto* box = new DropDownComboBox;
  box->setEditable(true);
  box->setInsertPolicy(QComboBox::NoInsert);
  return box;
}

}  // namespace

TComboBox::TComboBox(TComponent* owner) : TWinControl(owner, MakeBox()) {
  static_cast<DropDownComboBox*>(Box())->control = this;
  SetTabStop(true);
  SetColor(clWindow);
  // activated is the user's choice only; code's changes run with signals blocked anyway.
  QObject::connect(Box(), &QComboBox::activated, Box(), [this] { RunHandler([this] { Change(); }); });
  SetStyle(csDropDown);
  SetBounds(0, 0, 145, 24);
}

QComboBox* TComboBox::Box() const {
  return static_cast<QComboBox*>(Widget());
}

int TComboBox::ItemIndex() const {
  return Box() ? Box()->currentIndex() : -1;
}

void TComboBox::SetItemIndex(int value) {
  if (!Box()) return;
  if (value < -1 || value >= items_.Count()) value = -1;
  QSignalBlocker block(Box());
  Box()->setCurrentIndex(value);
  if (value == -1 && Box()->isEditable()) Box()->setEditText(QString());
}

std::string TComboBox::Text() const {
  if (!Box()) return {};
  return FromQString(Box()->currentText());
}

void TComboBox::SetText(const std::string& value) {
  if (!Box()) return;
  QSignalBlocker block(Box());
  if (Box()->isEditable()) {
    Box()->setEditText(ToQString(value));
    return;
  }
  // A drop-down list shows only its items: the text selects the item it names.
  Box()->setCurrentIndex(items_.IndexOf(value));
}

void TComboBox::SetStyle(TComboBoxStyle value) {
  style_ = value;
  if (!Box()) return;
  QSignalBlocker block(Box());
  bool editable = value == csDropDown || value == csSimple;
  Box()->setEditable(editable);
  if (editable && Box()->lineEdit()) {
    Box()->setInsertPolicy(QComboBox::NoInsert);
    QObject::connect(Box()->lineEdit(), &QLineEdit::textEdited, Box(),
                     [this] { RunHandler([this] { Change(); }); });
    if (maxLength_ > 0) Box()->lineEdit()->setMaxLength(maxLength_);
  }
}

void TComboBox::SetDropDownCount(int value) {
  dropDownCount_ = value;
  if (Box()) Box()->setMaxVisibleItems(value < 1 ? 1 : value);
}

void TComboBox::SetMaxLength(int value) {
  maxLength_ = value < 0 ? 0 : value;
  if (Box() && Box()->lineEdit()) Box()->lineEdit()->setMaxLength(maxLength_ == 0 ? 32767 : maxLength_);
}

bool TComboBox::DroppedDown() const {
  return Box() && Box()->view() && Box()->view()->isVisible();
}

void TComboBox::ColorChanged() {
  TWinControl::ColorChanged();
  ApplyColorRole(QPalette::Base);
}

void TComboBox::ItemInserted(int index, const std::string& text) {
  if (!Box()) return;
  QSignalBlocker block(Box());
  QString keep = Box()->currentText();
  bool editable = Box()->isEditable();
  int current = Box()->currentIndex();
  Box()->insertItem(index, ToQString(text));
  // Adding items selects none of them, as the class library's lists do.
  if (current < 0) Box()->setCurrentIndex(-1);
  if (editable) Box()->setEditText(keep);
}

void TComboBox::ItemDeleted(int index) {
  if (!Box()) return;
  QSignalBlocker block(Box());
  Box()->removeItem(index);
}

void TComboBox::ItemChanged(int index, const std::string& text) {
  if (!Box()) return;
  QSignalBlocker block(Box());
  Box()->setItemText(index, ToQString(text));
}

void TComboBox::ItemsCleared() {
  if (!Box()) return;
  QSignalBlocker block(Box());
  Box()->clear();  // the edit text goes with the items
}
