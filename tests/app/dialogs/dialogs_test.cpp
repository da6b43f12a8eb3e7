// "New name" and the controls-help window as the bank window uses them.
#include <gtest/gtest.h>

#include <cstdio>

#include "app/dialogs/TFDataname.h"
#include "app/dialogs/TFHint.h"
#include "platform/classlib/controls/TButton.h"
#include "platform/classlib/controls/TEdit.h"
#include "platform/classlib/controls/TLabel.h"
#include "platform/classlib/forms/application_forms.h"
#include "platform/classlib/forms/screenshot.h"
#include "widget_test_support.h"

namespace {

TEST(DatanameTest, LooksAsDesigned) {
  auto* form = CreateForm<TFDataname>();
  EXPECT_EQ(FDataname, form);
  EXPECT_EQ(form->TComponent::Name(), "FDataname");
  EXPECT_EQ(form->Caption(), "New name");
  EXPECT_EQ(form->BorderStyle(), bsDialog);
  EXPECT_EQ(form->BorderIcons(), 0);
  EXPECT_EQ(form->Position(), poScreenCenter);
  EXPECT_EQ(form->HelpContext(), 1);
  EXPECT_EQ(form->ClientWidth(), 184);
  EXPECT_EQ(form->ClientHeight(), 71);
  EXPECT_EQ(form->Name->BoundsRect(), (TRect{8, 8, 177, 28}));
  EXPECT_EQ(form->ActiveControl(), form->Name);
  EXPECT_EQ(form->Ok->BoundsRect(), (TRect{8, 40, 89, 65}));
  EXPECT_EQ(form->Ok->Caption(), "&Ok");
  EXPECT_TRUE(form->Ok->Default());
  EXPECT_EQ(form->Ok->ModalResult(), 1);
  EXPECT_EQ(form->Cancel->BoundsRect(), (TRect{96, 40, 177, 65}));
  EXPECT_EQ(form->Cancel->Caption(), "&Cancel");
  EXPECT_TRUE(form->Cancel->Cancel());
  EXPECT_EQ(form->Cancel->ModalResult(), 2);
}

TEST(DatanameTest, TheNameTypedComesBackOnlyWithOk) {
  struct Case {
    const char* what;
    std::function<void(TFDataname&)> answer;
    std::optional<std::string> expected;
  };
  const Case cases[] = {
      {"Ok clicked", [](TFDataname& f) { Click(*f.Ok); }, "Brass 2"},
      {"Enter", [](TFDataname& f) { Key(*f.Name, Qt::Key_Return); }, "Brass 2"},
      {"Cancel clicked", [](TFDataname& f) { Click(*f.Cancel); }, std::nullopt},
      {"Escape", [](TFDataname& f) { Key(*f.Name, Qt::Key_Escape); }, std::nullopt},
  };
  auto* form = CreateForm<TFDataname>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string shown;
    int maxLength = 0;
    Services().modal->OnModal([&](TForm& modal) {
      auto& dialog = dynamic_cast<TFDataname&>(modal);
      shown = dialog.Name->Text();
      maxLength = dialog.Name->MaxLength();
      dialog.Name->SetText("Brass 2");
      c.answer(dialog);
    });
    EXPECT_EQ(form->AskName("Brass 1", 10), c.expected);
    EXPECT_EQ(shown, "Brass 1");
    EXPECT_EQ(maxLength, 10);
  }
}

TEST(DatanameTest, TypingStopsAtTheMaximumLength) {
  auto* form = CreateForm<TFDataname>();
  Services().modal->OnModal([](TForm& modal) {
    auto& dialog = dynamic_cast<TFDataname&>(modal);
    dialog.Name->SetFocus();
    dialog.Name->SelectAll();
    for (char ch : std::string("ABCDEFG")) Key(*dialog.Name, Qt::Key(ch), Qt::NoModifier, QString(QChar(ch)));
    Click(*dialog.Ok);
  });
  EXPECT_EQ(form->AskName("x", 4), "ABCD");
}

TEST(HintTest, TheSoundGridHintShowsUnlessItsHelpIsHidden) {
  auto* hint = CreateForm<TFHint>();
  EXPECT_EQ(FHint, hint);
  EXPECT_EQ(hint->Caption(), "Edit controls");
  EXPECT_EQ((TPoint{hint->Left(), hint->Top()}), (TPoint{29, 355}));
  EXPECT_EQ(hint->ClientWidth(), 265);
  EXPECT_EQ(hint->ClientHeight(), 77);
  EXPECT_EQ(hint->BorderIcons(), biSystemMenu);
  EXPECT_EQ(hint->Hint->BoundsRect(), (TRect{8, 8, 257, 73}));
  EXPECT_FALSE(hint->Hint->AutoSize());

  hint->HideBankHelp = 1;
  hint->ShowUsageHint(2);
  EXPECT_FALSE(hint->Visible());
  hint->HideBankHelp = 0;
  hint->ShowUsageHint(1);
  EXPECT_FALSE(hint->Visible()) << "no other kind has a hint";
  hint->ShowUsageHint(2);
  EXPECT_TRUE(hint->Visible());
  EXPECT_EQ(hint->Caption(), "Sounds window controls");
  EXPECT_EQ(hint->Hint->Caption(),
            "- Right-Click for menu\r- Shift-Click on sound to edit\r- Drag-Drop Source to target for copy\r"
            "- Control-Drag-Drop source to target for sound swap\r- Alt-Click to open sounds copy window");
}

TEST(DialogsScreenshotTest, NewNameAndTheHint) {
  auto* form = CreateForm<TFDataname>();
  form->Name->SetText("E.PIANO 1");
  ShowAt(*form, 0, 0);
  if (auto path = SaveFormScreenshot(*form, "new_name")) std::printf("screenshot: %s\n", path->c_str());
  auto* hint = CreateForm<TFHint>();
  hint->ShowUsageHint(2);
  Activate(*hint);
  if (auto path = SaveFormScreenshot(*hint, "sounds_window_hint"))
    std::printf("screenshot: %s\n", path->c_str());
  EXPECT_FALSE(GrabForm(*hint).isNull());
}

}  // namespace
