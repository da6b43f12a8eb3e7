#include "platform/classlib/controls/TRadioGroup.h"

#include <QRadioButton>
#include <QSignalBlocker>
#include <algorithm>

#include "platform/classlib/base/qt_text.h"
#include "platform/classlib/controls/control_widgets.h"

TRadioGroup::TRadioGroup(TComponent* owner) : TGroupBox(owner) {}

void TRadioGroup::SetItemIndex(int value) {
  if (value < -1 || value >= items_.Count()) value = -1;
  if (value == itemIndex_) return;
  itemIndex_ = value;
  ShowIndex();
  Click();
}

void TRadioGroup::SetColumns(int value) {
  columns_ = std::clamp(value, 1, 16);
  Arrange();
}

void TRadioGroup::ShowIndex() {
  for (size_t i = 0; i < buttons_.size(); ++i) {
    QSignalBlocker block(buttons_[i]);
    buttons_[i]->setChecked(static_cast<int>(i) == itemIndex_);
  }
}

void TRadioGroup::ItemInserted(int index, const std::string& text) {
  auto* button = new QRadioButton(ToQString(text), Widget());
  button->setAutoExclusive(false);
  QObject::connect(button, &QRadioButton::clicked, button, [this, button] {
    RunHandler([&] {
      auto it = std::find(buttons_.begin(), buttons_.end(), button);
      if (it == buttons_.end()) return;
      int chosen = static_cast<int>(it - buttons_.begin());
      if (chosen == itemIndex_) return ShowIndex();
      SetItemIndex(chosen);
    });
  });
  buttons_.insert(buttons_.begin() + index, button);
  if (itemIndex_ >= index) ++itemIndex_;
  button->show();
  ShowIndex();
  Arrange();
}

void TRadioGroup::ItemDeleted(int index) {
  delete buttons_[static_cast<size_t>(index)];
  buttons_.erase(buttons_.begin() + index);
  if (itemIndex_ == index) itemIndex_ = -1;
  if (itemIndex_ > index) --itemIndex_;
  Arrange();
}

void TRadioGroup::ItemChanged(int index, const std::string& text) {
  buttons_[static_cast<size_t>(index)]->setText(ToQString(text));
}

void TRadioGroup::ItemsCleared() {
  for (QRadioButton* button : buttons_) delete button;
  buttons_.clear();
  itemIndex_ = -1;
}

// The buttons fill the box below the caption, column by column.
void TRadioGroup::Arrange() {
  if (buttons_.empty()) return;
  int count = static_cast<int>(buttons_.size());
  int rows = (count + columns_ - 1) / columns_;
  int top = 14, left = 8;
  int columnWidth = (Width() - left) / columns_;
  int rowHeight = std::max(1, (Height() - top - 4) / rows);
  for (int i = 0; i < count; ++i) {
    int column = i / rows, row = i % rows;
    buttons_[static_cast<size_t>(i)]->setGeometry(left + column * columnWidth, top + row * rowHeight,
                                                  columnWidth - 4, std::min(rowHeight, 20));
  }
}
