// TEdit: OnChange for the user's typing and for code's Text, MaxLength, CharCase, the key
// filter, ReadOnly, selection and the exit order.
#include "platform/classlib/controls/TEdit.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/classlib/forms/application_forms.h"
#include "widget_test_support.h"

namespace {

struct EditForm {
  TForm* form = CreateForm<TForm>();
  TEdit* edit = CreateComponent<TEdit>(*form);
  TEdit* other = CreateComponent<TEdit>(*form);
  int changes = 0;
  EditForm() {
    edit->SetParent(form);
    other->SetParent(form);
    other->SetTop(40);
    On(edit->OnChange, [this](TObject*) { ++changes; });
    ShowAt(*form, 10, 10);
    edit->SetFocus();
  }
};

TEST(EditTest, OnChangeForUserAndCode) {
  struct Case {
    const char* what;
    std::function<void(EditForm&)> act;
    std::string text;
    int changes;
  };
  const Case cases[] = {
      {"user types", [](EditForm& f) { Key(*f.edit, Qt::Key_X); }, "x", 1},
      {"code assigns a new text", [](EditForm& f) { f.edit->SetText("Piano"); }, "Piano", 1},
      {"code assigns the same text", [](EditForm& f) { f.edit->SetText(""); }, "", 0},
      {"MaxLength cuts typing",
       [](EditForm& f) {
         f.edit->SetMaxLength(2);
         for (Qt::Key k : {Qt::Key_A, Qt::Key_B, Qt::Key_C}) Key(*f.edit, k);
       },
       "ab", 2},
      {"MaxLength cuts code's text too",
       [](EditForm& f) {
         f.edit->SetMaxLength(3);
         f.edit->SetText("Strings");
       },
       "Str", 1},
      {"CharCase converts typing",
       [](EditForm& f) {
         f.edit->SetCharCase(ecUpperCase);
         Key(*f.edit, Qt::Key_Q);
       },
       "Q", 1},
      {"the key filter replaces a key",
       [](EditForm& f) {
         On(f.edit->OnKeyPress, [](TObject*, char& key) {
           if (key == 'a') key = 'b';
         });
         Key(*f.edit, Qt::Key_A);
       },
       "b", 1},
      {"the key filter swallows a key",
       [](EditForm& f) {
         On(f.edit->OnKeyPress, [](TObject*, char& key) { key = 0; });
         Key(*f.edit, Qt::Key_A);
       },
       "", 0},
      {"ReadOnly refuses typing",
       [](EditForm& f) {
         f.edit->SetReadOnly(true);
         Key(*f.edit, Qt::Key_A);
       },
       "", 0},
      {"Windows-1252 text from code", [](EditForm& f) { f.edit->SetText("Caf\xE9"); }, "Caf\xE9", 1},
  };
  for (const Case& c : cases) {
    EditForm f;
    c.act(f);
    EXPECT_EQ(f.edit->Text(), c.text) << c.what;
    EXPECT_EQ(f.changes, c.changes) << c.what;
    DestroyApplicationForms();
  }
}

TEST(EditTest, SelectionReadAndWritten) {
  EditForm f;
  f.edit->SetText("Brass 1");
  f.edit->SetSelStart(2);
  f.edit->SetSelLength(3);
  EXPECT_EQ(f.edit->SelStart(), 2);
  EXPECT_EQ(f.edit->SelLength(), 3);
  EXPECT_EQ(f.edit->SelText(), "ass");
  f.edit->SetSelText("ASS");
  EXPECT_EQ(f.edit->Text(), "BrASS 1");
}

// A control with its own exit rule, as the program's number edits have.
struct ValidatingEdit : TEdit {
  using TEdit::TEdit;
  std::vector<std::string>* log = nullptr;
  void DoExit() override {
    log->push_back("own exit");
    TEdit::DoExit();
  }
};

TEST(EditTest, OwnExitRuleRunsBeforeOnExitOnAFocusMove) {
  TForm* form = CreateForm<TForm>();
  auto* edit = CreateComponent<ValidatingEdit>(*form);
  auto* other = CreateComponent<TEdit>(*form);
  std::vector<std::string> log;
  edit->log = &log;
  edit->SetParent(form);
  other->SetParent(form);
  On(edit->OnExit, [&](TObject*) { log.push_back("OnExit"); });
  On(other->OnEnter, [&](TObject*) { log.push_back("other enter"); });
  ShowAt(*form, 10, 10);
  edit->SetFocus();
  other->SetFocus();
  EXPECT_EQ(log, (std::vector<std::string>{"own exit", "OnExit", "other enter"}));
}

TEST(EditTest, ClipboardThroughTheService) {
  EditForm f;
  f.edit->SetText("Organ");
  f.edit->SelectAll();
  f.edit->CopyToClipboard();
  EXPECT_EQ(Services().clipboard->AsText(), "Organ");
  Services().clipboard->SetAsText("Bass");
  f.edit->PasteFromClipboard();
  EXPECT_EQ(f.edit->Text(), "Bass");
}

}  // namespace
