#include "platform/classlib/controls/TListBox.h"

#include <QListWidget>
#include <QSignalBlocker>
#include <QStyledItemDelegate>

#include "platform/classlib/base/exceptions.h"
#include "platform/classlib/base/qt_text.h"
#include "platform/classlib/controls/control_widgets.h"

namespace {

// Rows of the list's item height; the font's own row height while it is 0.
class RowDelegate : public QStyledItemDelegate {
 public:
  explicit RowDelegate(QObject* parent) : QStyledItemDelegate(parent) {}
  void SetHeight(int height) { height_ = height; }
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    if (height_ > 0) size.setHeight(height_);
    return size;
  }

 private:
  int height_ = 0;
};

}  // namespace

TListBox::TListBox(TComponent* owner) : TWinControl(owner, new QListWidget) {
  clicksFromMouse_ = false;
  SetTabStop(true);
  SetColor(clWindow);
  List()->setUniformItemSizes(true);
  List()->setItemDelegate(new RowDelegate(List()));
  WatchInnerWidget(List()->viewport());
  // Code changes run with signals blocked, so every selection signal that arrives is the user's.
  QObject::connect(List(), &QListWidget::itemSelectionChanged, List(),
                   [this] { RunHandler([this] { Click(); }); });
  ApplySelectionMode();
  SetBounds(0, 0, 121, 97);
}

QListWidget* TListBox::List() const {
  return static_cast<QListWidget*>(Widget());
}

// A single-selection list's index is its selected item (focus alone selects nothing);
// a multi-selection list's is the item with the focus rectangle.
int TListBox::ItemIndex() const {
  if (!List()) return -1;
  if (multiSelect_) return List()->currentRow();
  QList<QListWidgetItem*> selected = List()->selectedItems();
  return selected.isEmpty() ? -1 : List()->row(selected.front());
}

void TListBox::SetItemIndex(int value) {
  if (!List()) return;
  if (value < -1 || value >= items_.Count()) value = -1;
  QSignalBlocker block(List());
  if (value < 0) {
    List()->clearSelection();
    List()->setCurrentRow(-1, QItemSelectionModel::Clear);
    return;
  }
  List()->setCurrentRow(value,
                        multiSelect_ ? QItemSelectionModel::NoUpdate : QItemSelectionModel::ClearAndSelect);
}

void TListBox::SetMultiSelect(bool value) {
  multiSelect_ = value;
  ApplySelectionMode();
}

void TListBox::SetExtendedSelect(bool value) {
  extendedSelect_ = value;
  ApplySelectionMode();
}

void TListBox::ApplySelectionMode() {
  if (!List()) return;
  QAbstractItemView::SelectionMode mode = !multiSelect_     ? QAbstractItemView::SingleSelection
                                          : extendedSelect_ ? QAbstractItemView::ExtendedSelection
                                                            : QAbstractItemView::MultiSelection;
  List()->setSelectionMode(mode);
}

bool TListBox::Selected(int index) const {
  if (index < 0 || index >= items_.Count())
    throw EListError("List index out of bounds (" + std::to_string(index) + ")");
  return List() && List()->item(index)->isSelected();
}

void TListBox::SetSelected(int index, bool value) {
  if (index < 0 || index >= items_.Count())
    throw EListError("List index out of bounds (" + std::to_string(index) + ")");
  if (!List()) return;
  QSignalBlocker block(List());
  if (!multiSelect_ && value) List()->clearSelection();
  List()->item(index)->setSelected(value);
  if (!multiSelect_ && value) List()->setCurrentRow(index, QItemSelectionModel::NoUpdate);
}

int TListBox::SelCount() const {
  return List() ? static_cast<int>(List()->selectedItems().size()) : 0;
}

int TListBox::TopIndex() const {
  if (!List()) return 0;
  QListWidgetItem* top = List()->itemAt(0, 0);
  return top ? List()->row(top) : 0;
}

void TListBox::SetTopIndex(int value) {
  if (List() && value >= 0 && value < items_.Count())
    List()->scrollToItem(List()->item(value), QAbstractItemView::PositionAtTop);
}

int TListBox::ItemHeight() const {
  if (itemHeight_ > 0) return itemHeight_;
  return List() && List()->count() > 0 ? List()->sizeHintForRow(0) : 13;
}

void TListBox::SetItemHeight(int value) {
  if (value < 0) value = 0;
  if (value == itemHeight_) return;
  itemHeight_ = value;
  if (!List()) return;
  static_cast<RowDelegate*>(List()->itemDelegate())->SetHeight(value);
  List()->doItemsLayout();
}

int TListBox::ItemAtPos(TPoint point) const {
  if (!List()) return -1;
  // Client points are the control's, as its mouse events give them; the rows lie in the viewport.
  QPoint inViewport = List()->viewport()->mapFrom(List(), QPoint(point.X, point.Y));
  QListWidgetItem* item = List()->itemAt(inViewport);
  return item ? List()->row(item) : -1;
}

void TListBox::ColorChanged() {
  TWinControl::ColorChanged();
  ApplyColorRole(QPalette::Base);
}

void TListBox::ItemInserted(int index, const std::string& text) {
  if (!List()) return;
  QSignalBlocker block(List());
  List()->insertItem(index, ToQString(text));
}

void TListBox::ItemDeleted(int index) {
  if (!List()) return;
  QSignalBlocker block(List());
  delete List()->takeItem(index);
}

void TListBox::ItemChanged(int index, const std::string& text) {
  if (List()) List()->item(index)->setText(ToQString(text));
}

void TListBox::ItemsCleared() {
  if (!List()) return;
  QSignalBlocker block(List());
  List()->clear();
}
