// The class library's combo box and list box under the program's own class names.
#pragma once

#include "platform/classlib/controls/TComboBox.h"
#include "platform/classlib/controls/TListBox.h"

class TCombobox2 : public TComboBox {
 public:
  explicit TCombobox2(TComponent* owner) : TComboBox(owner) {}
  std::string ClassName() const override { return "TCombobox2"; }
};

class TListbox2 : public TListBox {
 public:
  explicit TListbox2(TComponent* owner) : TListBox(owner) {}
  std::string ClassName() const override { return "TListbox2"; }
};
