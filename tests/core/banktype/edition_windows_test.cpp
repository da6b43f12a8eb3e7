// The edition layer's factory builds a window per stored layout while the bank types are read.
#include <gtest/gtest.h>

#include <deque>

#include "banktype_samples.h"
#include "core/banktype/banktype_file.h"
#include "platform/classlib/base/exceptions.h"
#include "tests/core/banktype/fake_edition_window.h"

namespace {

class EditionWindowsTest : public testing::Test {
 protected:
  void SetUp() override {
    SetEditionWindowFactory([this](const EditionLayout& layout, TSET& bankType) -> BuiltEditionWindow {
      if (layout.Caption == "Broken") throw EClassNotFound("Class TNOSUCH not found");
      if (layout.Caption == "Unbuilt") return {nullptr, {}};
      windows_.emplace_back(layout.Caption, &bankType);
      if (layout.Caption == "Odd") return {&windows_.back(), {"property Wobble unknown, passed over"}};
      return {&windows_.back(), {}};
    });
  }
  void TearDown() override { SetEditionWindowFactory(nullptr); }

  std::deque<FakeEditionWindow> windows_;
};

TEST_F(EditionWindowsTest, EachLayoutGetsItsWindowAndABadOneIsDropped) {
  auto synth = MakeSampleBankType("Synth", 0);
  EditionLayout broken;
  broken.Layout = SampleLayout("Broken");
  broken.Caption = "Broken";
  synth->EditionWindows.Items.push_back(broken);
  EditionLayout second;
  second.Layout = SampleLayout("Second");
  second.Caption = "Second";
  synth->EditionWindows.Items.push_back(second);
  TMemoryStream stream;
  WriteBankTypeStream(stream, {synth.get()});
  stream.SetPosition(0);

  TSLIST list;
  const BankTypeLoadReport report = ReadBankTypeStream(stream, "PWUSER.INI", list);
  EXPECT_FALSE(report.Damaged);
  ASSERT_EQ(report.Messages.size(), 1u);
  EXPECT_NE(report.Messages[0].find("'Synth'"), std::string::npos) << report.Messages[0];
  EXPECT_NE(report.Messages[0].find("'Broken'"), std::string::npos) << report.Messages[0];
  ASSERT_EQ(list.Count(), 1);
  const TWINDOWS& windows = list.Objects(0)->EditionWindows;
  ASSERT_EQ(windows.Count(), 2);
  EXPECT_EQ(windows.Strings(0), "Edit Synth");
  EXPECT_EQ(windows.Strings(1), "Second");
  ASSERT_NE(windows.Objects(1), nullptr);
  auto* built = dynamic_cast<FakeEditionWindow*>(windows.Objects(1));
  ASSERT_NE(built, nullptr);
  EXPECT_EQ(built->Caption, "Second");
  EXPECT_EQ(built->BankType, list.Objects(0));
}

TEST_F(EditionWindowsTest, WarningsReachTheReportAndAnUnbuiltLayoutIsNoWindow) {
  auto synth = MakeSampleBankType("Synth", 0);
  synth->EditionWindows.Items.clear();
  for (const char* caption : {"Unbuilt", "Odd"}) {
    EditionLayout layout;
    layout.Layout = SampleLayout(caption);
    layout.Caption = caption;
    synth->EditionWindows.Items.push_back(layout);
  }
  TMemoryStream stream;
  WriteBankTypeStream(stream, {synth.get()});
  stream.SetPosition(0);

  TSLIST list;
  const BankTypeLoadReport report = ReadBankTypeStream(stream, "PWUSER.INI", list);
  ASSERT_EQ(report.Messages.size(), 1u);
  EXPECT_NE(report.Messages[0].find("'Odd'"), std::string::npos) << report.Messages[0];
  EXPECT_NE(report.Messages[0].find("Wobble"), std::string::npos) << report.Messages[0];
  ASSERT_EQ(list.Count(), 1);
  const TWINDOWS& windows = list.Objects(0)->EditionWindows;
  EXPECT_EQ(windows.Count(), 2) << "the unbuilt layout is kept for the file";
  ASSERT_EQ(windows.BuiltWindows().size(), 1u);
  EXPECT_EQ(windows.BuiltWindows()[0]->EditorCaption(), "Odd");
  EXPECT_TRUE(windows.HasWindows());

  TWINDOWS unbuilt;
  unbuilt.Items.resize(2);
  EXPECT_FALSE(unbuilt.HasWindows());
  EXPECT_TRUE(unbuilt.BuiltWindows().empty());
}

TEST_F(EditionWindowsTest, RefusedTypesGetNoWindows) {
  auto bad = MakeSampleBankType("Bad", 0);
  bad->DataFormat = 0;
  TMemoryStream stream;
  WriteBankTypeStream(stream, {bad.get()});
  stream.SetPosition(0);
  TSLIST list;
  ReadBankTypeStream(stream, "PWUSER.INI", list);
  EXPECT_EQ(list.Count(), 0);
  // No window was ever built, so the type has to be refused before its layouts reach the factory;
  // otherwise a window would point at a type that isn't in the list.
  EXPECT_TRUE(windows_.empty());
}

}  // namespace
