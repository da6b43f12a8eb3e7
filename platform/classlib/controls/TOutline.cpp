#include "platform/classlib/controls/TOutline.h"

#include <QHeaderView>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <algorithm>
#include <functional>

#include "platform/classlib/base/exceptions.h"
#include "platform/classlib/base/qt_text.h"
#include "platform/classlib/controls/control_widgets.h"

namespace {

void PreOrder(QTreeWidgetItem* item, std::vector<QTreeWidgetItem*>& out) {
  out.push_back(item);
  for (int i = 0; i < item->childCount(); ++i) PreOrder(item->child(i), out);
}

}  // namespace

std::string TOutlineNode::Text() const {
  return FromQString(item_->text(0));
}

void TOutlineNode::SetText(const std::string& text) {
  item_->setText(0, ToQString(text));
}

int TOutlineNode::Level() const {
  int level = 1;
  for (QTreeWidgetItem* p = item_->parent(); p; p = p->parent()) ++level;
  return level;
}

int TOutlineNode::Index() const {
  return outline_.IndexOfItem(item_);
}

bool TOutlineNode::Expanded() const {
  return item_->isExpanded();
}

void TOutlineNode::SetExpanded(bool value) {
  item_->setExpanded(value);
}

bool TOutlineNode::HasItems() const {
  return item_->childCount() > 0;
}

TOutlineNode* TOutlineNode::Parent() const {
  return outline_.NodeOf(item_->parent());
}

std::string TOutlineNode::FullPath() const {
  std::string path = Text();
  for (TOutlineNode* p = Parent(); p; p = p->Parent()) path = p->Text() + outline_.separator_ + path;
  return path;
}

TOutline::TOutline(TComponent* owner) : TWinControl(owner, new QTreeWidget) {
  clicksFromMouse_ = false;
  SetTabStop(true);
  SetColor(clWindow);
  Tree()->setHeaderHidden(true);
  Tree()->setColumnCount(1);
  WatchInnerWidget(Tree()->viewport());
  QObject::connect(Tree(), &QTreeWidget::currentItemChanged, Tree(),
                   [this] { RunHandler([this] { Click(); }); });
  QObject::connect(Tree(), &QTreeWidget::itemExpanded, Tree(),
                   [this] { RunHandler([this] { OnExpand(this); }); });
  QObject::connect(Tree(), &QTreeWidget::itemCollapsed, Tree(),
                   [this] { RunHandler([this] { OnCollapse(this); }); });
  SetBounds(0, 0, 121, 97);
}

TOutline::~TOutline() = default;

QTreeWidget* TOutline::Tree() const {
  return static_cast<QTreeWidget*>(Widget());
}

TOutlineNode* TOutline::Items(int index) const {
  if (index < 1 || index > ItemCount())
    throw EListError("List index out of bounds (" + std::to_string(index) + ")");
  return nodes_[static_cast<size_t>(index - 1)].get();
}

TOutlineNode* TOutline::NodeOf(const QTreeWidgetItem* item) const {
  if (!item) return nullptr;
  for (const auto& node : nodes_)
    if (node->item_ == item) return node.get();
  return nullptr;
}

int TOutline::IndexOfItem(const QTreeWidgetItem* item) const {
  for (size_t i = 0; i < nodes_.size(); ++i)
    if (nodes_[i]->item_ == item) return static_cast<int>(i) + 1;
  return 0;
}

// Keeps nodes_ in display order after the tree changed.
void TOutline::Renumber() {
  std::vector<QTreeWidgetItem*> order;
  for (int i = 0; i < Tree()->topLevelItemCount(); ++i) PreOrder(Tree()->topLevelItem(i), order);
  std::vector<std::unique_ptr<TOutlineNode>> sorted;
  for (QTreeWidgetItem* item : order) {
    auto it =
        std::find_if(nodes_.begin(), nodes_.end(), [item](const auto& n) { return n && n->item_ == item; });
    if (it != nodes_.end()) sorted.push_back(std::move(*it));
  }
  nodes_ = std::move(sorted);
}

int TOutline::Insert(QTreeWidgetItem* parent, const std::string& text, void* data) {
  QSignalBlocker block(Tree());
  auto* item = new QTreeWidgetItem(QStringList(ToQString(text)));
  if (parent)
    parent->addChild(item);
  else
    Tree()->addTopLevelItem(item);
  nodes_.push_back(std::unique_ptr<TOutlineNode>(new TOutlineNode(*this, item)));
  nodes_.back()->Data = data;
  Renumber();
  return IndexOfItem(item);
}

int TOutline::AddObject(int index, const std::string& text, void* data) {
  QTreeWidgetItem* parent = index == 0 ? nullptr : Items(index)->item_->parent();
  return Insert(parent, text, data);
}

int TOutline::AddChildObject(int index, const std::string& text, void* data) {
  return Insert(index == 0 ? nullptr : Items(index)->item_, text, data);
}

void TOutline::Delete(int index) {
  QTreeWidgetItem* item = Items(index)->item_;
  std::vector<QTreeWidgetItem*> gone;
  PreOrder(item, gone);
  std::erase_if(nodes_,
                [&](const auto& n) { return std::find(gone.begin(), gone.end(), n->item_) != gone.end(); });
  QSignalBlocker block(Tree());
  delete item;
}

void TOutline::Clear() {
  QSignalBlocker block(Tree());
  nodes_.clear();
  Tree()->clear();
}

int TOutline::GetTextItem(const std::string& path) const {
  for (const auto& node : nodes_)
    if (SameText(node->FullPath(), path)) return IndexOfItem(node->item_);
  return 0;
}

int TOutline::SelectedItem() const {
  return IndexOfItem(Tree()->currentItem());
}

void TOutline::SetSelectedItem(int index) {
  QSignalBlocker block(Tree());
  Tree()->setCurrentItem(index == 0 ? nullptr : Items(index)->item_);
}

void TOutline::FullExpand() {
  Tree()->expandAll();
}

void TOutline::FullCollapse() {
  Tree()->collapseAll();
}
