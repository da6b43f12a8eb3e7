// TComboBox as a drop-down list: OnChange only on the user's selection, OnDropDown before the list.
#include "platform/classlib/controls/TComboBox.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <functional>

#include "platform/classlib/forms/application_forms.h"
#include "widget_test_support.h"

namespace {

struct ComboForm {
  TForm* form = CreateForm<TForm>();
  TComboBox* combo = CreateComponent<TComboBox>(*form);
  int changes = 0;
  ComboForm() {
    combo->SetParent(form);
    combo->SetStyle(csDropDownList);
    for (const char* name : {"Bank A", "Bank B", "Bank C"}) combo->Items().Add(name);
    combo->SetItemIndex(0);
    On(combo->OnChange, [this](TObject*) { ++changes; });
    ShowAt(*form, 10, 10);
    combo->SetFocus();
  }
};

TEST(ComboBoxTest, OnChangeOnlyOnTheUsersSelection) {
  struct Case {
    const char* what;
    std::function<void(ComboForm&)> act;
    int itemIndex;
    int changes;
  };
  const Case cases[] = {
      {"arrow down on the closed list", [](ComboForm& f) { Key(*f.combo, Qt::Key_Down); }, 1, 1},
      {"arrow up at the top", [](ComboForm& f) { Key(*f.combo, Qt::Key_Up); }, 0, 0},
      {"code writes ItemIndex", [](ComboForm& f) { f.combo->SetItemIndex(2); }, 2, 0},
      {"code writes Text", [](ComboForm& f) { f.combo->SetText("Bank B"); }, 1, 0},
      {"code adds items", [](ComboForm& f) { f.combo->Items().Add("Bank D"); }, 0, 0},
      {"code clears the items", [](ComboForm& f) { f.combo->Items().Clear(); }, -1, 0},
  };
  for (const Case& c : cases) {
    ComboForm f;
    c.act(f);
    EXPECT_EQ(f.combo->ItemIndex(), c.itemIndex) << c.what;
    EXPECT_EQ(f.changes, c.changes) << c.what;
    DestroyApplicationForms();
  }
}

TEST(ComboBoxTest, OnDropDownRunsBeforeTheListOpensAndItsItemsShow) {
  ComboForm f;
  auto* box = qobject_cast<QComboBox*>(f.combo->Widget());
  int countWhenShown = -1;
  On(f.combo->OnDropDown, [&](TObject*) {
    f.combo->Items().Add("Fresh bank");
    countWhenShown = box->count();
  });
  box->showPopup();
  EXPECT_EQ(countWhenShown, 4);
  EXPECT_EQ(box->count(), 4);
  EXPECT_EQ(f.changes, 0);
  box->hidePopup();
}

TEST(ComboBoxTest, SortedListsKeepTheirOrder) {
  ComboForm f;
  f.combo->SetSorted(true);
  f.combo->Items().Add("Bank 0");
  EXPECT_EQ(f.combo->Items().Strings(0), "Bank 0");
  EXPECT_EQ(qobject_cast<QComboBox*>(f.combo->Widget())->itemText(0), "Bank 0");
}

}  // namespace
