// The tabbed notebook (a user's page change may be refused; code's raises nothing) and the
// outline (numbering in display order, paths, data per node, OnClick for the user only).
#include <gtest/gtest.h>

#include <QTabWidget>
#include <QTreeWidget>

#include "platform/classlib/base/exceptions.h"
#include "platform/classlib/controls/TOutline.h"
#include "platform/classlib/controls/TTabbedNotebook.h"
#include "platform/classlib/forms/application_forms.h"
#include "widget_test_support.h"

namespace {

TEST(TabbedNotebookTest, TheUsersPageChangeMayBeRefused) {
  TForm* form = CreateForm<TForm>();
  auto* notebook = CreateComponent<TTabbedNotebook>(*form);
  notebook->SetParent(form);
  notebook->SetPages({"Voice", "Effects", "Global"});
  bool allow = false;
  std::vector<int> asked;
  int clicks = 0;
  On(notebook->OnChange, [&](TObject*, int newTab, bool& allowChange) {
    asked.push_back(newTab);
    allowChange = allow;
  });
  On(notebook->OnClick, [&](TObject*) { ++clicks; });
  ShowAt(*form, 0, 0);
  auto* tabs = qobject_cast<QTabWidget*>(notebook->Widget());
  tabs->setCurrentIndex(2);  // what a click on the tab does
  EXPECT_EQ(notebook->PageIndex(), 0);
  EXPECT_EQ(tabs->currentIndex(), 0);
  allow = true;
  tabs->setCurrentIndex(1);
  EXPECT_EQ(notebook->ActivePage(), "Effects");
  EXPECT_EQ(asked, (std::vector<int>{2, 1}));
  EXPECT_EQ(clicks, 1);
  notebook->SetPageIndex(2);
  EXPECT_EQ(asked.size(), 2u) << "code's change asks nothing";
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(notebook->Page(2)->Parent(), notebook);
  EXPECT_THROW(notebook->Page(3), EListError);
}

TEST(OutlineTest, NodesNumberedInDisplayOrderWithPaths) {
  TForm* form = CreateForm<TForm>();
  auto* outline = CreateComponent<TOutline>(*form);
  outline->SetParent(form);
  int clicks = 0;
  On(outline->OnClick, [&](TObject*) { ++clicks; });
  int data = 42;
  int banks = outline->Add(0, "Banks");
  int libraries = outline->Add(0, "Libraries");
  int dx7 = outline->AddChildObject(banks, "DX7", &data);
  EXPECT_EQ(banks, 1);
  EXPECT_EQ(dx7, 2) << "a child comes right after its parent";
  EXPECT_EQ(outline->Items(libraries + 1)->Text(), "Libraries");
  EXPECT_EQ(outline->Items(2)->FullPath(), "Banks\\DX7");
  EXPECT_EQ(outline->Items(2)->Level(), 2);
  EXPECT_EQ(outline->Items(2)->Data, &data);
  EXPECT_EQ(outline->GetTextItem("banks\\dx7"), 2);
  EXPECT_EQ(outline->GetTextItem("Banks\\TX81Z"), 0);
  outline->SetSelectedItem(2);
  EXPECT_EQ(outline->SelectedItem(), 2);
  EXPECT_EQ(clicks, 0);
  ShowAt(*form, 0, 0);
  auto* tree = qobject_cast<QTreeWidget*>(outline->Widget());
  tree->setCurrentItem(tree->topLevelItem(1));  // the user's choice
  EXPECT_EQ(clicks, 1);
  outline->Delete(1);
  EXPECT_EQ(outline->ItemCount(), 1);
  EXPECT_THROW(outline->Items(2), EListError);
}

}  // namespace
