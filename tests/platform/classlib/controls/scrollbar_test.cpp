// TScrollBar: OnScroll for the user's actions only, with its code; OnChange on every change.
#include "platform/classlib/controls/TScrollBar.h"

#include <gtest/gtest.h>

#include <QScrollBar>
#include <functional>

#include "platform/classlib/forms/application_forms.h"
#include "widget_test_support.h"

namespace {

// Gives each case a fresh bar at position 10 in the range 0 to 50, runs one action, then compares
// the scroll codes, the final position and the number of changes. User actions go through the Qt
// widget under the bar and program moves go through SetPosition, so the two paths can be told
// apart.
struct BarForm {
  TForm* form = CreateForm<TForm>();
  TScrollBar* bar = CreateComponent<TScrollBar>(*form);
  std::vector<TScrollCode> scrolls;
  int changes = 0;
  BarForm() {
    bar->SetParent(form);
    bar->SetParams(10, 0, 50);
    // A page step of 5 takes the bar from 10 to 15; a line step is 1, giving 11 or 9.
    bar->SetLargeChange(5);
    On(bar->OnScroll, [this](TObject*, TScrollCode code, int&) { scrolls.push_back(code); });
    // Connected after SetParams, so the setup move to 10 is not counted.
    On(bar->OnChange, [this](TObject*) { ++changes; });
    ShowAt(*form, 10, 10);
  }
  void User(QAbstractSlider::SliderAction action) {
    // triggerAction drives the slider as a key or arrow click would, so the bar takes it for the
    // user.
    qobject_cast<QScrollBar*>(bar->Widget())->triggerAction(action);
  }
};

TEST(ScrollBarTest, OnScrollForTheUserOnChangeForEveryChange) {
  struct Case {
    const char* what;
    std::function<void(BarForm&)> act;
    std::vector<TScrollCode> scrolls;
    int position;
    int changes;
  };
  const Case cases[] = {
      {"line down", [](BarForm& f) { f.User(QAbstractSlider::SliderSingleStepAdd); }, {scLineDown}, 11, 1},
      {"line up", [](BarForm& f) { f.User(QAbstractSlider::SliderSingleStepSub); }, {scLineUp}, 9, 1},
      {"page down", [](BarForm& f) { f.User(QAbstractSlider::SliderPageStepAdd); }, {scPageDown}, 15, 1},
      {"to the top", [](BarForm& f) { f.User(QAbstractSlider::SliderToMinimum); }, {scTop}, 0, 1},
      {"code moves it", [](BarForm& f) { f.bar->SetPosition(30); }, {}, 30, 1},
      {"code sets the same position", [](BarForm& f) { f.bar->SetPosition(10); }, {}, 10, 0},
      {"code past Max is clamped", [](BarForm& f) { f.bar->SetPosition(500); }, {}, 50, 1},
      {"the handler redirects the user's scroll",
       [](BarForm& f) {
         // Takes the place of the fixture's handler; if both ran, the case would see two codes.
         On(f.bar->OnScroll, [&f](TObject*, TScrollCode code, int& pos) {
           f.scrolls.push_back(code);
           // The position is passed by reference: the bar goes from 10 straight to 40 with one
           // OnChange, not by way of 11.
           pos = 40;
         });
         f.User(QAbstractSlider::SliderSingleStepAdd);
       },
       {scLineDown},
       40,
       1},
  };
  for (const Case& c : cases) {
    BarForm f;
    c.act(f);
    EXPECT_EQ(f.scrolls, c.scrolls) << c.what;
    EXPECT_EQ(f.bar->Position(), c.position) << c.what;
    EXPECT_EQ(f.changes, c.changes) << c.what;
    DestroyApplicationForms();
  }
}

}  // namespace
