// A group of radio buttons made from Items, in Columns. A user's choice of another button, or
// code setting a new ItemIndex, raises OnClick; the same index again raises nothing.
#pragma once

#include <vector>

#include "platform/classlib/controls/TGroupBox.h"
#include "platform/classlib/controls/item_strings.h"

class QRadioButton;

class TRadioGroup : public TGroupBox, private TItemStrings::Sink {
 public:
  explicit TRadioGroup(TComponent* owner);
  std::string ClassName() const override { return "TRadioGroup"; }

  TStrings& Items() { return items_; }
  int ItemIndex() const { return itemIndex_; }
  void SetItemIndex(int value);
  int Columns() const { return columns_; }
  void SetColumns(int value);

  void Resize() override { Arrange(); }

 private:
  void ItemInserted(int index, const std::string& text) override;
  void ItemDeleted(int index) override;
  void ItemChanged(int index, const std::string& text) override;
  void ItemsCleared() override;
  void Arrange();
  void ShowIndex();
  TItemStrings items_{*this};
  std::vector<QRadioButton*> buttons_;
  int itemIndex_ = -1;
  int columns_ = 1;
};
