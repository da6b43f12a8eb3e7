// TListBox: OnClick on the user's selection only; MultiSelect and Selected[].
#include "platform/classlib/controls/TListBox.h"

#include <gtest/gtest.h>

#include <QListWidget>
#include <QtTest/QTest>
#include <functional>

#include "platform/classlib/base/exceptions.h"
#include "platform/classlib/forms/application_forms.h"
#include "widget_test_support.h"

namespace {

struct ListForm {
  TForm* form = CreateForm<TForm>();
  TListBox* list = CreateComponent<TListBox>(*form);
  int clicks = 0;
  ListForm() {
    list->SetParent(form);
    for (const char* name : {"Strings", "Brass", "Organ"}) list->Items().Add(name);
    On(list->OnClick, [this](TObject*) { ++clicks; });
    ShowAt(*form, 10, 10);
    list->SetFocus();
  }
  QListWidget* widget() { return qobject_cast<QListWidget*>(list->Widget()); }
  QPoint RowCentre(int row) { return widget()->visualItemRect(widget()->item(row)).center(); }
};

TEST(ListBoxTest, OnClickOnlyOnTheUsersSelection) {
  struct Case {
    const char* what;
    std::function<void(ListForm&)> act;
    int itemIndex;
    int clicks;
  };
  const Case cases[] = {
      {"user clicks an item",
       [](ListForm& f) { QTest::mouseClick(f.widget()->viewport(), Qt::LeftButton, {}, f.RowCentre(1)); }, 1,
       1},
      {"user moves with the arrow keys",
       [](ListForm& f) {
         f.list->SetItemIndex(0);
         Key(*f.list, Qt::Key_Down);
       },
       1, 1},
      {"code writes ItemIndex", [](ListForm& f) { f.list->SetItemIndex(2); }, 2, 0},
      {"code writes Selected", [](ListForm& f) { f.list->SetSelected(1, true); }, 1, 0},
      {"code adds an item", [](ListForm& f) { f.list->Items().Add("Bass"); }, -1, 0},
  };
  for (const Case& c : cases) {
    ListForm f;
    c.act(f);
    EXPECT_EQ(f.list->ItemIndex(), c.itemIndex) << c.what;
    EXPECT_EQ(f.clicks, c.clicks) << c.what;
    DestroyApplicationForms();
  }
}

TEST(ListBoxTest, MultiSelectKeepsSeveralItems) {
  ListForm f;
  f.list->SetMultiSelect(true);
  f.list->SetSelected(0, true);
  f.list->SetSelected(2, true);
  EXPECT_TRUE(f.list->Selected(0));
  EXPECT_FALSE(f.list->Selected(1));
  EXPECT_TRUE(f.list->Selected(2));
  EXPECT_EQ(f.list->SelCount(), 2);
  EXPECT_THROW(f.list->Selected(3), EListError);
  EXPECT_EQ(f.clicks, 0);
}

TEST(ListBoxTest, SortedInsertsInOrder) {
  ListForm f;
  f.list->SetSorted(true);
  f.list->Items().Add("Bass");
  std::vector<std::string> shown;
  for (int i = 0; i < f.widget()->count(); ++i) shown.push_back(f.widget()->item(i)->text().toStdString());
  EXPECT_EQ(shown, (std::vector<std::string>{"Bass", "Brass", "Organ", "Strings"}));
}

}  // namespace
