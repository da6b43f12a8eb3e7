// ShowModal: results from Default, Cancel and ModalResult buttons with the test service answering,
// the close rules, an unanswered modal failing the test, and one real modal loop.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QTimer>

#include "platform/classlib/controls/TButton.h"
#include "platform/classlib/controls/TEdit.h"
#include "platform/classlib/forms/application_forms.h"
#include "platform/os/messages.h"
#include "widget_test_support.h"

namespace {

struct Dialog {
  TForm* form = CreateForm<TForm>();
  TEdit* edit = CreateComponent<TEdit>(*form);
  TButton* ok = CreateComponent<TButton>(*form);
  TButton* cancel = CreateComponent<TButton>(*form);
  TButton* yes = CreateComponent<TButton>(*form);

  Dialog() {
    form->SetName("Dialog");
    for (TControl* c : std::initializer_list<TControl*>{edit, ok, cancel, yes}) c->SetParent(form);
    ok->SetCaption("OK");
    ok->SetDefault(true);
    ok->SetModalResult(mrOk);
    cancel->SetCaption("Cancel");
    cancel->SetCancel(true);
    cancel->SetModalResult(mrCancel);
    yes->SetModalResult(mrYes);
    edit->SetLeft(10);
    ok->SetLeft(150);
    cancel->SetLeft(250);
    yes->SetTop(60);
  }
};

TEST(ModalTest, ResultsFromTheButtonsAndKeys) {
  struct Case {
    const char* what;
    std::function<void(Dialog&)> prepare;
    std::function<void(Dialog&)> answer;
    int expected;
  };
  const Case cases[] = {
      {"Enter clicks Default", {}, [](Dialog& d) { Key(*d.edit, Qt::Key_Return); }, mrOk},
      {"Esc clicks Cancel", {}, [](Dialog& d) { Key(*d.edit, Qt::Key_Escape); }, mrCancel},
      {"a button's ModalResult", {}, [](Dialog& d) { Click(*d.yes); }, mrYes},
      {"Click() from code", {}, [](Dialog& d) { d.ok->Click(); }, mrOk},
      {"ModalResult set by code", {}, [](Dialog& d) { d.form->SetModalResult(mrRetry); }, mrRetry},
      {"Enter on a focused button clicks it", {}, [](Dialog& d) { Key(*d.yes, Qt::Key_Return); }, mrYes},
      {"a hidden Default button is not clicked", [](Dialog& d) { d.ok->Hide(); },
       [](Dialog& d) { Key(*d.edit, Qt::Key_Return); }, mrAbort},
      {"a disabled Cancel button is not clicked", [](Dialog& d) { d.cancel->SetEnabled(false); },
       [](Dialog& d) { Key(*d.edit, Qt::Key_Escape); }, mrAbort},
      {"Close() cancels", {}, [](Dialog& d) { d.form->Close(); }, mrCancel},
  };
  for (const Case& c : cases) {
    Dialog d;
    if (c.prepare) c.prepare(d);
    Services().modal->Answer("Dialog", mrAbort);  // what remains when the keys did nothing
    Services().modal->OnModal([&](TForm&) { c.answer(d); });
    EXPECT_EQ(d.form->ShowModal(), c.expected) << c.what;
    EXPECT_FALSE(d.form->Visible()) << c.what;
  }
}

// A field that keeps Return and Escape for itself, as a multi-line field does.
class KeepingEdit : public TEdit {
 public:
  using TEdit::TEdit;
  bool WantsReturns() const override { return true; }
  bool WantsEscape() const override { return true; }
};

TEST(ModalTest, AControlCanKeepReturnAndEscapeFromTheButtons) {
  Dialog d;
  auto* keeping = CreateComponent<KeepingEdit>(*d.form);
  keeping->SetParent(d.form);
  keeping->SetTop(90);
  int buttonClicks = 0;
  On(d.ok->OnClick, [&](TObject*) { ++buttonClicks; });
  On(d.cancel->OnClick, [&](TObject*) { ++buttonClicks; });
  std::string typed;
  On(keeping->OnKeyPress, [&](TObject*, char& key) { typed += key; });
  ShowAt(*d.form, 10, 10);
  keeping->SetFocus();
  Key(*keeping, Qt::Key_Return);
  Key(*keeping, Qt::Key_Escape);
  EXPECT_EQ(buttonClicks, 0);
  EXPECT_EQ(typed, "\r\x1b");
  d.edit->SetFocus();
  Key(*d.edit, Qt::Key_Escape);
  EXPECT_EQ(buttonClicks, 1);
}

TEST(ModalTest, OnCloseWithCaNoneKeepsTheDialogOpen) {
  Dialog d;
  int closes = 0;
  On(d.form->OnClose, [&](TObject*, TCloseAction& action) {
    if (++closes == 1) action = caNone;
  });
  Services().modal->OnModal([&](TForm&) {
    d.ok->Click();
    EXPECT_EQ(d.form->ModalResult(), mrNone);  // refused: the dialog stays
    d.ok->Click();
  });
  EXPECT_EQ(d.form->ShowModal(), mrOk);
  EXPECT_EQ(closes, 2);
}

void ShowUnanswered() {
  TForm* form = CreateForm<TForm>();
  form->SetName("Lonely");
  EXPECT_EQ(form->ShowModal(), mrCancel);
}

TEST(ModalTest, AnUnansweredModalFailsInsteadOfBlocking) {
  EXPECT_NONFATAL_FAILURE(ShowUnanswered(), "No answer for the modal form Lonely");
}

TEST(ModalTest, ARealModalLoopEndsByAPostedMessage) {
  SetModalService(nullptr);  // the event loop
  Dialog d;
  int timerTicks = 0;
  HWND window = AllocateHWnd([&](TMessage& m) {
    if (m.Msg == WM_USER + 1) d.ok->Click();
  });
  // A message posted before the loop starts is delivered inside it, like a timer's tick.
  ASSERT_TRUE(PostMessage(window, WM_USER + 1, 0, 0));
  QTimer guard;  // only fires if the loop failed to end: never a wait in a passing run
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [&] {
    ++timerTicks;
    d.form->SetModalResult(mrAbort);
  });
  guard.start(20000);
  EXPECT_EQ(d.form->ShowModal(), mrOk);
  EXPECT_EQ(timerTicks, 0);
  DeallocateHWnd(window);
}

}  // namespace
