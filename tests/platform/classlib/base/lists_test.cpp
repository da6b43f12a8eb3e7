#include "platform/classlib/base/lists.h"

#include <gtest/gtest.h>

#include "platform/classlib/base/exceptions.h"

namespace {

std::vector<std::string> Items(const TStrings& list) {
  std::vector<std::string> out;
  for (int i = 0; i < list.Count(); ++i) out.push_back(list.Strings(i));
  return out;
}

}  // namespace

TEST(TStringList, KeepsObjectsWithTheirItemsWithoutOwningThem) {
  TObject a, b;
  TStringList list;
  list.AddObject("one", &a);
  list.Add("two");
  list.InsertObject(0, "zero", &b);
  EXPECT_EQ(Items(list), (std::vector<std::string>{"zero", "one", "two"}));
  EXPECT_EQ(list.Objects(0), &b);
  EXPECT_EQ(list.Objects(1), &a);
  EXPECT_EQ(list.Objects(2), nullptr);
  EXPECT_EQ(list.IndexOfObject(&a), 1);
  list.Delete(1);
  EXPECT_EQ(list.IndexOfObject(&a), -1);
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
}

TEST(TStringList, IndexOfIgnoresWindows1252Case) {
  TStringList list;
  list.Add("Caf\xE9");
  list.Add("caf\xC9");
  list.Add("\xD7");
  EXPECT_EQ(list.IndexOf("CAF\xC9"), 0);  // first match wins
  EXPECT_EQ(list.IndexOf("\xF7"), -1);    // × and ÷ are different signs
  EXPECT_EQ(list.IndexOf("cafe"), -1);
}

TEST(TStringList, BadIndexRaisesListError) {
  TStringList list;
  list.Add("a");
  struct Case {
    const char* what;
    std::function<void()> call;
  };
  const Case cases[] = {
      {"Strings(1)", [&] { list.Strings(1); }},
      {"Strings(-1)", [&] { list.Strings(-1); }},
      {"Objects(1)", [&] { list.Objects(1); }},
      {"Delete(1)", [&] { list.Delete(1); }},
      {"Insert(2)", [&] { list.Insert(2, "x"); }},
      {"SetStrings(5)", [&] { list.SetStrings(5, "x"); }},
      {"SetObjects(-2)", [&] { list.SetObjects(-2, nullptr); }},
  };
  for (const auto& c : cases) EXPECT_THROW(c.call(), EListError) << c.what;
  EXPECT_NO_THROW(list.Insert(1, "end"));  // Count itself is a valid insertion point
}

TEST(TStringList, SortedIsStableAndAddGoesAfterEqualItems) {
  TObject first, second, third;
  TStringList list;
  list.AddObject("beta", &first);
  list.AddObject("Alpha", nullptr);
  list.AddObject("BETA", &second);
  list.SetSorted(true);
  EXPECT_EQ(Items(list), (std::vector<std::string>{"Alpha", "beta", "BETA"}));
  int at = list.AddObject("Beta", &third);
  EXPECT_EQ(at, 3);
  EXPECT_EQ(list.Objects(1), &first);
  EXPECT_EQ(list.Objects(2), &second);
  EXPECT_EQ(list.Objects(3), &third);
  EXPECT_EQ(list.Add("aardvark"), 0);
  EXPECT_EQ(list.IndexOf("BeTa"), 2);  // the first of the equal items
  EXPECT_THROW(list.Insert(0, "z"), EListError);
  EXPECT_THROW(list.SetStrings(0, "z"), EListError);
}

TEST(TStringList, TextUsesCrLfAndSplitsAnyLineEnd) {
  TStringList list;
  list.Add("a");
  list.Add("");
  list.Add("b");
  EXPECT_EQ(list.Text(), "a\r\n\r\nb\r\n");
  list.SetText("x\r\ny\nz\rlast");
  EXPECT_EQ(Items(list), (std::vector<std::string>{"x", "y", "z", "last"}));
  list.SetText("");
  EXPECT_EQ(list.Count(), 0);
}

TEST(TStringList, AssignCopiesTextsAndObjects) {
  TObject o;
  TStringList source;
  source.AddObject("one", &o);
  source.Add("two");
  TStringList target;
  target.Add("old");
  target.Assign(source);
  EXPECT_EQ(Items(target), (std::vector<std::string>{"one", "two"}));
  EXPECT_EQ(target.Objects(0), &o);
  target.Assign(target);
  EXPECT_EQ(target.Count(), 2);
  TPersistent other;
  EXPECT_THROW(target.Assign(other), EConvertError);
}

TEST(TList, InsertDeleteSortAndBadIndex) {
  int a = 3, b = 1, c = 2, d = 1;
  TList list;
  list.Add(&a);
  list.Add(&b);
  list.Add(&c);
  list.Insert(0, &d);
  list.Sort([](void* x, void* y) { return *static_cast<int*>(x) - *static_cast<int*>(y); });
  ASSERT_EQ(list.Count(), 4);
  EXPECT_EQ(list.Items(0), &d);  // equal values keep their order
  EXPECT_EQ(list.Items(1), &b);
  EXPECT_EQ(list.Items(3), &a);
  EXPECT_EQ(list.Remove(&c), 2);
  EXPECT_EQ(list.IndexOf(&c), -1);
  EXPECT_THROW(list.Items(3), EListError);
  EXPECT_THROW(list.Delete(-1), EListError);
  EXPECT_THROW(list.Insert(5, &a), EListError);
}
