// A combo box over one QComboBox, usually a drop-down list (csDropDownList). OnChange runs only on
// the user's selection (the list, or arrow keys on the closed box) or typing, never when code writes
// Items, ItemIndex or Text; OnDropDown runs before the list opens, and the items it adds are shown.
#pragma once

#include "platform/classlib/controls/TWinControl.h"
#include "platform/classlib/controls/item_strings.h"

class QComboBox;

enum TComboBoxStyle { csDropDown, csSimple, csDropDownList, csOwnerDrawFixed, csOwnerDrawVariable };

class TComboBox : public TWinControl, private TItemStrings::Sink {
 public:
  explicit TComboBox(TComponent* owner);
  std::string ClassName() const override { return "TComboBox"; }

  TStrings& Items() { return items_; }
  int ItemIndex() const;
  void SetItemIndex(int value);
  std::string Text() const;
  void SetText(const std::string& value);
  TComboBoxStyle Style() const { return style_; }
  void SetStyle(TComboBoxStyle value);
  bool Sorted() const { return items_.Sorted(); }
  void SetSorted(bool value) { items_.SetSorted(value); }
  int DropDownCount() const { return dropDownCount_; }
  void SetDropDownCount(int value);
  int MaxLength() const { return maxLength_; }
  void SetMaxLength(int value);
  bool DroppedDown() const;
  void Clear() { items_.Clear(); }

  TNotifyEvent OnChange;
  TNotifyEvent OnDropDown;

  bool WantsReturns() const override { return false; }
  bool IsTextField() const override { return style_ != csDropDownList; }
  // Called by the widget before its list opens.
  void DropDown() { OnDropDown(this); }

 protected:
  virtual void Change() { OnChange(this); }
  void ColorChanged() override;

 private:
  QComboBox* Box() const;
  void ItemInserted(int index, const std::string& text) override;
  void ItemDeleted(int index) override;
  void ItemChanged(int index, const std::string& text) override;
  void ItemsCleared() override;
  TItemStrings items_{*this};
  TComboBoxStyle style_ = csDropDown;
  int dropDownCount_ = 8;
  int maxLength_ = 0;
};
