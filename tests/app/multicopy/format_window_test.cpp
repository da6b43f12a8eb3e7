// The format chooser: its list of every bank type's import formats and the choice it reports.
#include <gtest/gtest.h>

#include <cstdio>

#include "app/controls/TCombobox2.h"
#include "app/multicopy/TFFormat.h"
#include "app/multicopy/format_choices.h"
#include "core/banktype/TSLIST.h"
#include "platform/classlib/controls/TButton.h"
#include "platform/classlib/controls/TLabel.h"
#include "platform/classlib/forms/application_forms.h"
#include "platform/classlib/forms/screenshot.h"
#include "widget_test_support.h"

namespace {

// Types added out of order: the list sorts them, and the choices follow the list.
class FormatFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    BankTypes = std::make_unique<TSLIST>();
    AddType("Yamaha DX7", {"32 voices (syx)", "Single voice"});
    AddType("Library", {});
    AddType("Roland D-50", {"Bank dump"});
  }
  void TearDown() override { BankTypes.reset(); }
  TSET* AddType(const std::string& name, std::vector<std::string> formats) {
    auto type = std::make_unique<TSET>(nullptr);
    type->Name = name;
    for (const std::string& format : formats) {
      auto f = std::make_unique<ImportFormat>();
      f->Name = format;
      type->ImportFormats.Add(std::move(f));
    }
    TSET* added = type.get();
    BankTypes->Add(std::move(type));
    return added;
  }
  const ImportFormat* FormatOf(const std::string& type, int index) {
    for (int t = 0; t < BankTypes->Count(); ++t)
      if (BankTypes->Strings(t) == type) return BankTypes->Objects(t)->ImportFormats.Objects(index);
    return nullptr;
  }
};

TEST_F(FormatFixture, EveryFormatOfEveryTypeInListOrder) {
  const std::vector<FormatChoice> expected = {
      {"Roland D-50 - Bank dump", FormatOf("Roland D-50", 0)},
      {"Yamaha DX7 - 32 voices (syx)", FormatOf("Yamaha DX7", 0)},
      {"Yamaha DX7 - Single voice", FormatOf("Yamaha DX7", 1)},
  };
  EXPECT_EQ(FormatChoices(*BankTypes), expected);
}

TEST(FormatChoicesTest, TheIndexIsKeptWhileItIsInsideTheList) {
  struct Case {
    int previous, count, expected;
  };
  for (const Case& c : {Case{2, 3, 2}, Case{3, 3, 0}, Case{-1, 3, 0}, Case{0, 0, -1}, Case{5, 0, -1}}) {
    EXPECT_EQ(KeptFormatIndex(c.previous, c.count), c.expected) << c.previous << " of " << c.count;
  }
}

TEST_F(FormatFixture, LooksAsDesigned) {
  auto* form = CreateForm<TFFormat>();
  EXPECT_EQ(form->TComponent::Name(), "FFormat");
  EXPECT_EQ(form->Caption(), "Format");
  EXPECT_EQ(form->BorderStyle(), bsDialog);
  EXPECT_EQ(form->BorderIcons(), 0);
  EXPECT_EQ(form->HelpContext(), 1);
  EXPECT_EQ(form->Label1->Caption(), "Select format for importation of :");
  EXPECT_EQ(form->FList->Style(), csDropDownList);
  EXPECT_EQ(form->Confirm->Caption(), "&Confirm");
  EXPECT_TRUE(form->Confirm->Default());
  EXPECT_EQ(form->Confirm->ModalResult(), mrOk);
  EXPECT_EQ(form->Cancel->Caption(), "&Do not keep this file");
  EXPECT_TRUE(form->Cancel->Cancel());
  EXPECT_EQ(form->Cancel->ModalResult(), mrCancel);
  EXPECT_EQ(form->ChosenFormat, nullptr);
}

TEST_F(FormatFixture, TheChoiceIsReportedAndKeptForTheNextUse) {
  auto* form = CreateForm<TFFormat>();
  Services().modal->OnModal([](TForm& modal) {
    auto& f = dynamic_cast<TFFormat&>(modal);
    EXPECT_EQ(f.FList->Items().Count(), 3);
    EXPECT_EQ(f.FList->ItemIndex(), 0) << "the first at the first use";
    f.FList->SetItemIndex(2);
    Click(*f.Confirm);
  });
  EXPECT_EQ(form->ShowModal(), mrOk);
  EXPECT_EQ(form->ChosenFormat, FormatOf("Yamaha DX7", 1));

  // A type sorted before the others comes in: the index is kept, not the format.
  AddType("Korg M1", {"Program dump"});
  Services().modal->OnModal([](TForm& modal) {
    auto& f = dynamic_cast<TFFormat&>(modal);
    EXPECT_EQ(f.FList->ItemIndex(), 2);
    EXPECT_EQ(f.FList->Text(), "Yamaha DX7 - 32 voices (syx)");
    Click(*f.Cancel);
  });
  EXPECT_EQ(form->ShowModal(), mrCancel);
}

TEST_F(FormatFixture, WithoutFormatsNothingIsChosen) {
  BankTypes = std::make_unique<TSLIST>();
  AddType("Library", {});
  auto* form = CreateForm<TFFormat>();
  Services().modal->OnModal([](TForm& modal) { Click(*dynamic_cast<TFFormat&>(modal).Confirm); });
  EXPECT_EQ(form->ShowModal(), mrOk);
  EXPECT_EQ(form->ChosenFormat, nullptr) << "the caller adds nothing";
}

TEST_F(FormatFixture, Screenshot) {
  auto* form = CreateForm<TFFormat>();
  form->FileName->SetCaption("/home/music/dumps/BRASS.SYX");
  ShowAt(*form, 0, 0);
  if (auto path = SaveFormScreenshot(*form, "format")) std::printf("screenshot: %s\n", path->c_str());
  EXPECT_FALSE(GrabForm(*form).isNull());
}

}  // namespace
