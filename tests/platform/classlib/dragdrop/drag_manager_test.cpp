// The drag manager between two forms: the threshold, accept and refuse, a drop only after an
// accepting OnDragOver, OnEndDrag always, Ctrl read live at each step, Esc cancelling, and a
// plain click still reaching OnMouseUp with its shift set.
#include "platform/classlib/dragdrop/drag_manager.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/classlib/controls/TPanel.h"
#include "platform/classlib/controls/keystate.h"
#include "platform/classlib/forms/application_forms.h"
#include "widget_test_support.h"

namespace {

struct Banks {
  TForm* left = CreateForm<TForm>();
  TForm* right = CreateForm<TForm>();
  TPanel* source = Panel(*left, "Source");
  TPanel* sameFormTarget = Panel(*left, "Neighbour");
  TPanel* target = Panel(*right, "Target");
  TPanel* plain = Panel(*right, "Plain");  // has no OnDragOver
  std::vector<std::string> log;
  bool accept = true;

  TPanel* Panel(TForm& form, const char* name) {
    auto* panel = CreateComponent<TPanel>(form);
    panel->SetName(name);
    panel->SetParent(&form);
    panel->SetBounds(10 + 100 * (form.ControlCount() - 1), 10, 90, 20);
    panel->SetDragMode(dmAutomatic);
    return panel;
  }
  Banks() {
    for (TPanel* p : {source, sameFormTarget, target}) {
      On(p->OnDragOver, [this](TObject* sender, TObject* src, int, int, TDragState state, bool& ok) {
        EXPECT_EQ(src, source);
        EXPECT_EQ(static_cast<TComponent*>(src)->Owner(), left) << "the source's window is its owner";
        bool ctrl = GetKeyState(VK_CONTROL) < 0;
        log.push_back("over " + static_cast<TComponent*>(sender)->Name() + " " + std::to_string(state) +
                      (ctrl ? " ctrl" : ""));
        ok = accept && state != dsDragLeave;
      });
      On(p->OnDragDrop, [this](TObject* sender, TObject*, int, int) {
        log.push_back(std::string("drop ") + static_cast<TComponent*>(sender)->Name() +
                      (GetKeyState(VK_CONTROL) < 0 ? " ctrl" : ""));
      });
    }
    On(source->OnEndDrag, [this](TObject*, TObject* t, int, int) {
      log.push_back("end " + (t ? static_cast<TComponent*>(t)->Name() : std::string("nil")));
    });
    On(source->OnMouseUp, [this](TObject*, TMouseButton, TShiftState shift, int, int) {
      log.push_back("mouse up " + std::to_string(shift));
    });
    On(source->OnMouseDown, [this](TObject*, TMouseButton b, TShiftState, int, int) {
      log.push_back("mouse down " + std::to_string(b));
    });
    On(source->OnClick, [this](TObject*) { log.push_back("click"); });
    ShowAt(*left, 0, 0);
    ShowAt(*right, 400, 0);
  }

  void Press(Qt::KeyboardModifiers m = {}) {
    SendMouse(*source, QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton, Qt::LeftButton, m);
  }
  void MoveTo(TControl& over, Qt::KeyboardModifiers m = {}) {
    SendMouseGlobal(*source, QEvent::MouseMove, Global(over, {8, 8}), Qt::NoButton, Qt::LeftButton, m);
  }
  void ReleaseOver(TControl& over, Qt::KeyboardModifiers m = {}) {
    SendMouseGlobal(*source, QEvent::MouseButtonRelease, Global(over, {8, 8}), Qt::LeftButton, Qt::NoButton,
                    m);
  }
};

using Log = std::vector<std::string>;
const std::string kEnter = std::to_string(dsDragEnter);
const std::string kMove = std::to_string(dsDragMove);
const std::string kLeave = std::to_string(dsDragLeave);

TEST(DragManagerTest, DragsBetweenForms) {
  struct Case {
    const char* what;
    std::function<void(Banks&)> act;
    Log expected;
  };
  const Case cases[] = {
      {"drop on an accepting panel of another form",
       [](Banks& b) {
         b.Press();
         b.MoveTo(*b.target);
         b.MoveTo(*b.target);
         b.ReleaseOver(*b.target);
       },
       {"over Target " + kEnter, "over Target " + kMove, "drop Target", "end Target"}},
      {"a refusing panel gets no drop",
       [](Banks& b) {
         b.accept = false;
         b.Press();
         b.MoveTo(*b.target);
         b.ReleaseOver(*b.target);
       },
       {"over Target " + kEnter, "end nil"}},
      {"a panel without OnDragOver refuses",
       [](Banks& b) {
         b.Press();
         b.MoveTo(*b.plain);
         b.ReleaseOver(*b.plain);
       },
       {"end nil"}},
      {"leaving an accepting panel for a refusing one",
       [](Banks& b) {
         b.Press();
         b.MoveTo(*b.target);
         b.MoveTo(*b.plain);
         b.ReleaseOver(*b.plain);
       },
       {"over Target " + kEnter, "over Target " + kLeave, "end nil"}},
      {"inside the same form, with Ctrl read at each step",
       [](Banks& b) {
         b.Press();
         b.MoveTo(*b.sameFormTarget, Qt::ControlModifier);
         b.MoveTo(*b.sameFormTarget);
         b.ReleaseOver(*b.sameFormTarget, Qt::ControlModifier);
       },
       {"over Neighbour " + kEnter + " ctrl", "over Neighbour " + kMove, "drop Neighbour ctrl",
        "end Neighbour"}},
      {"Esc cancels",
       [](Banks& b) {
         b.Press();
         b.MoveTo(*b.target);
         Key(*b.source, Qt::Key_Escape);
         b.ReleaseOver(*b.target);
       },
       {"over Target " + kEnter, "over Target " + kLeave, "end nil", "mouse up 0"}},
      {"a plain click is no drag and reaches OnMouseUp",
       [](Banks& b) {
         b.Press(Qt::ShiftModifier);
         b.ReleaseOver(*b.source, Qt::ShiftModifier);
       },
       {"click", "mouse up " + std::to_string(ssShift)}},
      {"a move below the threshold is still a click",
       [](Banks& b) {
         b.Press();
         SendMouse(*b.source, QEvent::MouseMove, {5 + kDragThreshold - 1, 5}, Qt::NoButton, Qt::LeftButton);
         SendMouse(*b.source, QEvent::MouseButtonRelease, {5 + kDragThreshold - 1, 5}, Qt::LeftButton,
                   Qt::NoButton, Qt::AltModifier);
       },
       {"click", "mouse up " + std::to_string(ssAlt)}},
      {"the right button starts no drag",
       [](Banks& b) {
         SendMouse(*b.source, QEvent::MouseButtonPress, {5, 5}, Qt::RightButton, Qt::RightButton);
         b.MoveTo(*b.target);
       },
       {"mouse down 1"}},
  };
  for (const Case& c : cases) {
    Banks b;
    c.act(b);
    EXPECT_EQ(b.log, c.expected) << c.what;
    EXPECT_FALSE(DragManager().Active()) << c.what;
    DestroyApplicationForms();
  }
}

TEST(DragManagerTest, ATargetDestroyedDuringTheDragIsForgotten) {
  Banks b;
  b.Press();
  b.MoveTo(*b.target);
  b.right->RemoveComponent(b.target);
  b.ReleaseOver(*b.plain);
  EXPECT_EQ(b.log.back(), "end nil");
}

TEST(DragManagerTest, ADropHandlerMayFreeTheSource) {
  Banks b;
  On(b.target->OnDragDrop, [&](TObject*, TObject*, int, int) {
    b.log.push_back("drop frees the source");
    b.left->RemoveComponent(b.source);
  });
  b.Press();
  b.MoveTo(*b.target);
  b.ReleaseOver(*b.target);
  EXPECT_EQ(b.log, (Log{"over Target " + kEnter, "drop frees the source"}))
      << "no OnEndDrag on a freed source";
  EXPECT_EQ(DragManager().Source(), nullptr);
}

// Two bank windows at the same place: the drop goes to the window on top in stacking order,
// whichever was activated last.
TEST(DragManagerTest, ADropBetweenOverlappingFormsLandsOnTheTopOne) {
  struct Case {
    const char* what;
    std::function<void(TForm& upper, TForm& lower)> arrange;
    const char* expected;
  };
  const Case cases[] = {
      {"the upper one brought to the front after the lower one was activated",
       [](TForm& upper, TForm& lower) {
         Activate(lower);
         upper.BringToFront();
       },
       "Upper"},
      {"the lower one activated last", [](TForm&, TForm& lower) { Activate(lower); }, "Lower"},
      {"the upper one stays on top",
       [](TForm& upper, TForm& lower) {
         upper.SetFormStyle(fsStayOnTop);
         Activate(lower);
       },
       "Upper"},
      {"the lower one sent to the back after its activation",
       [](TForm&, TForm& lower) {
         Activate(lower);
         lower.SendToBack();
       },
       "Upper"},
      {"the upper one minimised covers nothing",
       [](TForm& upper, TForm& lower) {
         upper.BringToFront();
         upper.SetWindowState(wsMinimized);
         Activate(lower);
         lower.SendToBack();
       },
       "Lower"},
  };
  for (const Case& c : cases) {
    Banks b;
    TForm* lower = CreateForm<TForm>();
    TForm* upper = CreateForm<TForm>();
    std::vector<std::string> drops;
    for (auto [form, name] : {std::pair{lower, "Lower"}, std::pair{upper, "Upper"}}) {
      TPanel* panel = b.Panel(*form, name);
      On(panel->OnDragOver, [](TObject*, TObject*, int, int, TDragState, bool& ok) { ok = true; });
      On(panel->OnDragDrop, [&drops](TObject* sender, TObject*, int, int) {
        drops.push_back(static_cast<TComponent*>(sender)->Name());
      });
      ShowAt(*form, 100, 300);  // below both bank windows
    }
    c.arrange(*upper, *lower);
    TControl& spot = *upper->Controls(0);
    b.Press();
    b.MoveTo(spot);
    b.ReleaseOver(spot);
    EXPECT_EQ(drops, std::vector<std::string>{c.expected}) << c.what;
    DestroyApplicationForms();
  }
}

}  // namespace
