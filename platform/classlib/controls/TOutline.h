// An outline (tree) over one QTreeWidget. Items are numbered from 1 in display order; each node
// carries Data of its own; paths join the texts with ItemSeparator ("\"). OnClick runs on the
// user's selection only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/classlib/controls/TWinControl.h"

class QTreeWidget;
class QTreeWidgetItem;
class TOutline;

class TOutlineNode {
 public:
  std::string Text() const;
  void SetText(const std::string& text);
  void* Data = nullptr;
  int Level() const;  // 1 for a top-level node
  int Index() const;  // its number in the outline
  bool Expanded() const;
  void SetExpanded(bool value);
  bool HasItems() const;
  TOutlineNode* Parent() const;
  std::string FullPath() const;

 private:
  friend class TOutline;
  TOutlineNode(TOutline& outline, QTreeWidgetItem* item) : outline_(outline), item_(item) {}
  TOutline& outline_;
  QTreeWidgetItem* item_;
};

class TOutline : public TWinControl {
 public:
  explicit TOutline(TComponent* owner);
  ~TOutline() override;
  std::string ClassName() const override { return "TOutline"; }

  int ItemCount() const { return static_cast<int>(nodes_.size()); }
  TOutlineNode* Items(int index) const;  // 1-based; raises EListError on a bad index
  // A node after the last sibling of node Index (0: at the top level); returns its index.
  int Add(int index, const std::string& text) { return AddObject(index, text, nullptr); }
  int AddObject(int index, const std::string& text, void* data);
  // A node as the last child of node Index (0: at the top level).
  int AddChild(int index, const std::string& text) { return AddChildObject(index, text, nullptr); }
  int AddChildObject(int index, const std::string& text, void* data);
  void Delete(int index);
  void Clear();
  // The index of the node with this path, 0 when none.
  int GetTextItem(const std::string& path) const;
  int SelectedItem() const;
  void SetSelectedItem(int index);
  const std::string& ItemSeparator() const { return separator_; }
  void SetItemSeparator(const std::string& value) { separator_ = value; }
  void FullExpand();
  void FullCollapse();

  TNotifyEvent OnExpand;
  TNotifyEvent OnCollapse;

 private:
  friend class TOutlineNode;
  QTreeWidget* Tree() const;
  TOutlineNode* NodeOf(const QTreeWidgetItem* item) const;
  int IndexOfItem(const QTreeWidgetItem* item) const;
  int Insert(QTreeWidgetItem* parent, const std::string& text, void* data);
  void Renumber();
  std::vector<std::unique_ptr<TOutlineNode>> nodes_;  // in display order
  std::string separator_ = "\\";
};
