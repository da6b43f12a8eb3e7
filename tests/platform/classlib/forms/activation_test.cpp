// OnActivate/OnDeactivate against the changes of active form a user or the program makes.
#include <gtest/gtest.h>

#include <QApplication>
#include <functional>

#include "platform/classlib/controls/TButton.h"
#include "platform/classlib/controls/TEdit.h"
#include "platform/classlib/forms/application_forms.h"
#include "platform/classlib/forms/screen.h"
#include "widget_test_support.h"

namespace {

// Logs the activations of two forms and compares their order after each change, with the form that
// loses its place reporting before the one that gains it. The changes come from showing, hiding,
// window events sent through Qt, and a modal run. Take empties the log, so each comparison sees
// only what happened since the last one.
struct TwoForms {
  std::vector<std::string> log;
  TForm* a = CreateForm<TForm>();
  TForm* b = CreateForm<TForm>();
  // Created and parented before edit, which leaves edit without the focus when A is first shown.
  TEdit* first = CreateComponent<TEdit>(*a);
  TEdit* edit = CreateComponent<TEdit>(*a);

  TwoForms() {
    a->SetName("A");
    b->SetName("B");
    for (TForm* f : {a, b}) {
      On(f->OnActivate, [this, f](TObject*) { log.push_back(f->Name() + ".Activate"); });
      On(f->OnDeactivate, [this, f](TObject*) { log.push_back(f->Name() + ".Deactivate"); });
    }
    first->SetParent(a);
    edit->SetParent(a);
    edit->SetTop(40);
    // Any focus change into edit would show up between the activation entries.
    On(edit->OnEnter, [this](TObject*) { log.push_back("Edit.Enter"); });
  }
  std::vector<std::string> Take() { return std::exchange(log, {}); }
};

TEST(ActivationTest, EveryChangeOfActiveFormInOrder) {
  TwoForms forms;
  using Log = std::vector<std::string>;
  struct Step {
    const char* what;
    std::function<void(TwoForms&)> act;
    Log expected;
  };
  // The steps share one pair of forms and each starts from the state the last one left, so their
  // order matters.
  const Step steps[] = {
      {"first show of A", [](TwoForms& f) { ShowAt(*f.a, 10, 10); }, {"A.Activate"}},
      {"first show of B", [](TwoForms& f) { ShowAt(*f.b, 400, 10); }, {"A.Deactivate", "B.Activate"}},
      {"user switches to A", [](TwoForms& f) { Activate(*f.a); }, {"B.Deactivate", "A.Activate"}},
      {"A again", [](TwoForms& f) { Activate(*f.a); }, {}},
      {"Show of the active form", [](TwoForms& f) { f.a->Show(); }, {}},
      {"program loses the focus",
       [](TwoForms& f) {
         // The same window goes inactive and comes back, as when the user visits another program.
         // A remains the active form throughout, so neither handler runs.
         QEvent out(QEvent::WindowDeactivate);
         QApplication::sendEvent(f.a->Widget(), &out);
         QEvent back(QEvent::WindowActivate);
         QApplication::sendEvent(f.a->Widget(), &back);
       },
       {}},
      {"the window manager activates B",
       [](TwoForms& f) {
         // B gets its event with no deactivation sent to A first, yet A must still report before
         // B.
         QEvent in(QEvent::WindowActivate);
         QApplication::sendEvent(f.b->Widget(), &in);
       },
       {"A.Deactivate", "B.Activate"}},
      {"B hidden: A takes over", [](TwoForms& f) { f.b->Hide(); }, {"B.Deactivate", "A.Activate"}},
      {"tests may call the handler", [](TwoForms& f) { f.b->OnActivate(f.b); }, {"B.Activate"}},
  };
  for (const Step& step : steps) {
    step.act(forms);
    EXPECT_EQ(forms.Take(), step.expected) << step.what;
  }
}

TEST(ActivationTest, ActivationMovesNoFocusInsideTheWindow) {
  TwoForms forms;
  ShowAt(*forms.a, 10, 10);
  ShowAt(*forms.b, 400, 10);
  // Discards the entries from the two first shows.
  forms.Take();
  Activate(*forms.a);
  forms.edit->SetFocus();
  EXPECT_EQ(forms.Take(), (std::vector<std::string>{"B.Deactivate", "A.Activate", "Edit.Enter"}));
  // Going to B and back leaves the focus on edit, so the next log has no second Edit.Enter.
  Activate(*forms.b);
  Activate(*forms.a);
  EXPECT_EQ(forms.Take(),
            (std::vector<std::string>{"A.Deactivate", "B.Activate", "B.Deactivate", "A.Activate"}));
}

TEST(ActivationTest, TheFormBehindAModalIsActivatedAgain) {
  TwoForms forms;
  ShowAt(*forms.a, 10, 10);
  forms.Take();
  // Queued before ShowModal, which looks up the answer by the form's name and returns it without
  // waiting for a user.
  Services().modal->Answer("B", mrOk);
  EXPECT_EQ(forms.b->ShowModal(), mrOk);
  // Closing the modal form hands activation back to A, so the log holds two full changes.
  EXPECT_EQ(forms.Take(),
            (std::vector<std::string>{"A.Deactivate", "B.Activate", "B.Deactivate", "A.Activate"}));
  EXPECT_EQ(Screen().ActiveForm(), forms.a);
}

// A window wires its handlers in its constructor; CreateForm runs OnCreate right after.
struct CreatedProbe : TForm {
  explicit CreatedProbe(TComponent* owner) : TForm(owner) {
    On(OnCreate, [this](TObject*) {
      visibleAtCreate = Visible();
      ++created;
    });
  }
  int created = 0;
  // Starts as true, so the check for a hidden form passes only if OnCreate ran and cleared it.
  bool visibleAtCreate = true;
};

TEST(ActivationTest, CreateFormMakesHiddenFormsTheFirstBeingMain) {
  auto* first = CreateForm<CreatedProbe>();
  auto* second = CreateForm<CreatedProbe>();
  EXPECT_EQ(MainForm(), first);
  EXPECT_EQ(first->created, 1);
  EXPECT_EQ(second->created, 1);
  EXPECT_FALSE(first->visibleAtCreate);
  // Asks the Qt widget too, since the form's own flag could differ from what is on screen.
  EXPECT_FALSE(second->Widget()->isVisible());
}

}  // namespace
