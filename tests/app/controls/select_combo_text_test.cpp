/*
 * Checks that choosing a combo entry by its text ignores case, gives index -1 for a text that is
 * not in the list and runs OnChange once per call, even when nothing matches. The handler records
 * the index it sees, which shows that the selection is already in place when it runs.
 */
#include "app/controls/select_combo_text.h"

#include <gtest/gtest.h>

#include "app/controls/TCombobox2.h"
#include "platform/classlib/forms/application_forms.h"
#include "widget_test_support.h"

namespace {

TEST(SelectComboTextTest, SelectsByTextAndAlwaysRunsOnChange) {
  TForm* form = CreateForm<TForm>();
  auto* combo = CreateComponent<TCombobox2>(*form);
  combo->SetParent(form);
  combo->SetStyle(csDropDownList);
  for (const char* s : {"Strings", "Brass", "Organ"}) combo->Items().Add(s);
  std::vector<int> seen;
  On(combo->OnChange, [&](TObject* sender) {
    EXPECT_EQ(sender, combo);
    seen.push_back(combo->ItemIndex());
  });
  struct Case {
    const char* text;
    int index;
  } cases[] = {{"Brass", 1}, {"ORGAN", 2}, {"Piano", -1}, {"Strings", 0}};
  for (const Case& c : cases) {
    SelectComboText(c.text, *combo);
    EXPECT_EQ(combo->ItemIndex(), c.index) << c.text;
  }
  EXPECT_EQ(seen, (std::vector<int>{1, 2, -1, 0}));
}

// With no OnChange assigned, the call must still select the entry.
TEST(SelectComboTextTest, WithoutHandler) {
  TForm* form = CreateForm<TForm>();
  auto* combo = CreateComponent<TCombobox2>(*form);
  combo->Items().Add("Brass");
  SelectComboText("Brass", *combo);
  EXPECT_EQ(combo->ItemIndex(), 0);
  EXPECT_EQ(combo->ClassName(), "TCombobox2");
}

}  // namespace
