// TEdit: OnChange for the user's typing and for code's Text, MaxLength, CharCase, the key
// filter, ReadOnly, selection and the exit order.
#include "platform/classlib/controls/TEdit.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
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

// A field that refuses every paste and records every cut, by key or by code.
class GuardedEdit : public TEdit {
 public:
  using TEdit::TEdit;
  void PasteFromClipboard() override { log += "paste "; }
  void CutToClipboard() override {
    log += "cut ";
    TEdit::CutToClipboard();
  }
  std::string log;
};

TEST(EditTest, ClipboardKeysGoThroughTheServiceAndTheHooks) {
  struct Case {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* text;       // of the plain edit afterwards
    const char* clipboard;  // afterwards
    const char* hooks;      // what the guarded edit saw
    bool selectAll;         // else the cursor stands behind the text
  };
  const Case cases[] = {
      {Qt::Key_V, Qt::ControlModifier, "OrganBass", "Bass", "paste ", false},
      {Qt::Key_Insert, Qt::ShiftModifier, "OrganBass", "Bass", "paste ", false},
      {Qt::Key_X, Qt::ControlModifier, "", "Organ", "cut ", true},
      {Qt::Key_Delete, Qt::ShiftModifier, "", "Organ", "cut ", true},
      {Qt::Key_C, Qt::ControlModifier, "Organ", "Organ", "", true},
      {Qt::Key_Insert, Qt::ControlModifier, "Organ", "Organ", "", true},
  };
  for (const Case& c : cases) {
    EditForm f;
    auto* guarded = CreateComponent<GuardedEdit>(*f.form);
    guarded->SetParent(f.form);
    guarded->SetTop(70);
    for (TEdit* edit : {f.edit, static_cast<TEdit*>(guarded)}) {
      edit->SetText("Organ");
      edit->SetFocus();
      if (c.selectAll)
        edit->SelectAll();
      else
        edit->SetSelStart(5);
      Services().clipboard->SetAsText("Bass");
      Key(*edit, c.key, c.modifiers);
      if (edit == f.edit) {
        EXPECT_EQ(f.edit->Text(), c.text) << c.key;
        EXPECT_EQ(Services().clipboard->AsText(), c.clipboard) << c.key;
      }
    }
    EXPECT_EQ(guarded->log, c.hooks) << c.key;
    EXPECT_EQ(guarded->Text(), c.selectAll ? c.text : "Organ") << "the guarded paste was refused";
    DestroyApplicationForms();
  }
}

TEST(EditTest, AKeyTheWidgetIgnoresIsRoutedOnce) {
  EditForm f;
  int editKeys = 0, formKeys = 0;
  On(f.edit->OnKeyDown, [&](TObject*, std::uint16_t&, TShiftState) { ++editKeys; });
  On(f.form->OnKeyDown, [&](TObject*, std::uint16_t&, TShiftState) { ++formKeys; });
  Key(*f.edit, Qt::Key_F5);  // the line edit has no use for it
  EXPECT_EQ(editKeys, 1);
  EXPECT_EQ(formKeys, 0) << "no KeyPreview: the form sees no key of its controls";
}

// A windowed control of the library's own making, on a plain widget.
class PlainControl : public TWinControl {
 public:
  explicit PlainControl(TComponent* owner) : TWinControl(owner, new QWidget) { SetTabStop(true); }
};

TEST(EditTest, OnlyStandardControlsTakeTheFocusOnAClick) {
  EditForm f;
  auto* plain = CreateComponent<PlainControl>(*f.form);
  plain->SetParent(f.form);
  plain->SetBounds(0, 80, 40, 20);
  f.form->Widget()->activateWindow();
  QTest::mouseClick(plain->Widget(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  EXPECT_TRUE(f.edit->Focused()) << "a click on a plain control moves no focus";
  QTest::mouseClick(f.other->Widget(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  EXPECT_TRUE(f.other->Focused()) << "an edit takes the focus on a click";
  EXPECT_TRUE(f.other->FocusFromClick());
  plain->SetFocus();
  EXPECT_TRUE(plain->Focused()) << "code still focuses it";
  EXPECT_FALSE(plain->FocusFromClick());
}

}  // namespace
