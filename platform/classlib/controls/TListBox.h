// A list box over one QListWidget. OnClick runs on the user's selection only (mouse or keys),
// never when code writes ItemIndex, Selected or Items.
#pragma once

#include "platform/classlib/controls/TWinControl.h"
#include "platform/classlib/controls/item_strings.h"

class QListWidget;

class TListBox : public TWinControl, private TItemStrings::Sink {
 public:
  explicit TListBox(TComponent* owner);
  std::string ClassName() const override { return "TListBox"; }

  TStrings& Items() { return items_; }
  int ItemIndex() const;
  void SetItemIndex(int value);
  bool MultiSelect() const { return multiSelect_; }
  void SetMultiSelect(bool value);
  bool ExtendedSelect() const { return extendedSelect_; }
  void SetExtendedSelect(bool value);
  bool Selected(int index) const;
  void SetSelected(int index, bool value);
  int SelCount() const;
  bool Sorted() const { return items_.Sorted(); }
  void SetSorted(bool value) { items_.SetSorted(value); }
  int TopIndex() const;
  void SetTopIndex(int value);
  // Pixels per row; 0 (the default) takes the font's row height.
  int ItemHeight() const;
  void SetItemHeight(int value);
  // The item at a client point (as the list's mouse and drag events give them), or -1.
  int ItemAtPos(TPoint point) const;
  void Clear() { items_.Clear(); }

  bool WantsReturns() const override { return false; }

 protected:
  void ColorChanged() override;

 private:
  QListWidget* List() const;
  void ApplySelectionMode();
  void ItemInserted(int index, const std::string& text) override;
  void ItemDeleted(int index) override;
  void ItemChanged(int index, const std::string& text) override;
  void ItemsCleared() override;
  TItemStrings items_{*this};
  bool multiSelect_ = false;
  bool extendedSelect_ = true;
  int itemHeight_ = 0;
};
