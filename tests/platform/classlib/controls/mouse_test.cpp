// Mouse events of every control: the shift set with the buttons still held, click and
// double-click order, popup menus on a right release.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QApplication>

#include "platform/classlib/controls/TListBox.h"
#include "platform/classlib/controls/TPaintBox.h"
#include "platform/classlib/controls/TPanel.h"
#include "platform/classlib/forms/application_forms.h"
#include "platform/classlib/menus/TPopupMenu.h"
#include "widget_test_support.h"

namespace {

struct PanelForm {
  TForm* form = CreateForm<TForm>();
  TPanel* panel = CreateComponent<TPanel>(*form);
  std::vector<std::string> log;
  PanelForm() {
    panel->SetParent(form);
    panel->SetBounds(10, 10, 90, 20);
    On(panel->OnMouseDown, [this](TObject*, TMouseButton b, TShiftState s, int x, int y) {
      log.push_back("down " + std::to_string(b) + " " + std::to_string(s) + " " + std::to_string(x) + "," +
                    std::to_string(y));
    });
    On(panel->OnMouseUp, [this](TObject*, TMouseButton b, TShiftState s, int, int) {
      log.push_back("up " + std::to_string(b) + " " + std::to_string(s));
    });
    On(panel->OnClick, [this](TObject*) { log.push_back("click"); });
    On(panel->OnDblClick, [this](TObject*) { log.push_back("dblclick"); });
    ShowAt(*form, 50, 50);
  }
};

std::string S(TShiftState s) {
  return std::to_string(s);
}

TEST(MouseTest, ShiftSetHoldsTheButtonsStillDown) {
  struct Case {
    const char* what;
    Qt::MouseButton button;
    Qt::MouseButtons heldAfterPress;
    Qt::MouseButtons heldAfterRelease;
    Qt::KeyboardModifiers modifiers;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"left alone",
       Qt::LeftButton,
       Qt::LeftButton,
       Qt::NoButton,
       Qt::NoModifier,
       {"down 0 " + S(ssLeft) + " 4,5", "click", "up 0 0"}},
      {"shift and left",
       Qt::LeftButton,
       Qt::LeftButton,
       Qt::NoButton,
       Qt::ShiftModifier,
       {"down 0 " + S(ssShift | ssLeft) + " 4,5", "click", "up 0 " + S(ssShift)}},
      {"right with ctrl and alt",
       Qt::RightButton,
       Qt::RightButton,
       Qt::NoButton,
       Qt::ControlModifier | Qt::AltModifier,
       {"down 1 " + S(ssCtrl | ssAlt | ssRight) + " 4,5", "up 1 " + S(ssCtrl | ssAlt)}},
      {"right released while left held",
       Qt::RightButton,
       Qt::LeftButton | Qt::RightButton,
       Qt::LeftButton,
       Qt::NoModifier,
       {"down 1 " + S(ssLeft | ssRight) + " 4,5", "up 1 " + S(ssLeft)}},
      {"middle",
       Qt::MiddleButton,
       Qt::MiddleButton,
       Qt::NoButton,
       Qt::NoModifier,
       {"down 2 " + S(ssMiddle) + " 4,5", "up 2 0"}},
  };
  for (const Case& c : cases) {
    PanelForm f;
    SendMouse(*f.panel, QEvent::MouseButtonPress, {4, 5}, c.button, c.heldAfterPress, c.modifiers);
    SendMouse(*f.panel, QEvent::MouseButtonRelease, {4, 5}, c.button, c.heldAfterRelease, c.modifiers);
    EXPECT_EQ(f.log, c.expected) << c.what;
    DestroyApplicationForms();
  }
}

TEST(MouseTest, DoubleClickAsTheLibraryRaisesIt) {
  PanelForm f;
  SendMouse(*f.panel, QEvent::MouseButtonPress, {4, 5}, Qt::LeftButton, Qt::LeftButton);
  SendMouse(*f.panel, QEvent::MouseButtonRelease, {4, 5}, Qt::LeftButton, Qt::NoButton);
  SendMouse(*f.panel, QEvent::MouseButtonDblClick, {4, 5}, Qt::LeftButton, Qt::LeftButton);
  SendMouse(*f.panel, QEvent::MouseButtonRelease, {4, 5}, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(f.log, (std::vector<std::string>{"down 0 " + S(ssLeft) + " 4,5", "click", "up 0 0", "dblclick",
                                             "down 0 " + S(ssLeft | ssDouble) + " 4,5", "up 0 0"}));
}

TEST(MouseTest, AReleaseOutsideIsNoClick) {
  PanelForm f;
  SendMouse(*f.panel, QEvent::MouseButtonPress, {4, 5}, Qt::LeftButton, Qt::LeftButton);
  SendMouse(*f.panel, QEvent::MouseButtonRelease, {200, 5}, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(f.log, (std::vector<std::string>{"down 0 " + S(ssLeft) + " 4,5", "up 0 0"}));
}

TEST(MouseTest, ADisabledControlRaisesNothing) {
  PanelForm f;
  f.panel->SetEnabled(false);
  Click(*f.panel);
  EXPECT_TRUE(f.log.empty());
}

TEST(MouseTest, APressOnAChildIsTheChildsAloneUnlessItIsDisabled) {
  struct Case {
    bool windowed, enabled;
    std::vector<std::string> childLog, panelLog;
  };
  const Case cases[] = {
      {false, true, {"down", "click"}, {}},
      {true, true, {"down", "click"}, {}},
      {false, false, {}, {"down 0 " + S(ssLeft) + " 7,8", "click", "up 0 0"}},
  };
  for (const Case& c : cases) {
    PanelForm f;
    TControl* child = c.windowed ? static_cast<TControl*>(CreateComponent<TPanel>(*f.form))
                                 : CreateComponent<TPaintBox>(*f.form);
    child->SetParent(f.panel);
    child->SetBounds(5, 6, 20, 10);
    child->SetEnabled(c.enabled);
    std::vector<std::string> childLog;
    On(child->OnMouseDown,
       [&](TObject*, TMouseButton, TShiftState, int, int) { childLog.push_back("down"); });
    child->OnClick = [&](TObject*) { childLog.push_back("click"); };  // a lambda is an event
    Click(*child);
    EXPECT_EQ(childLog, c.childLog) << c.windowed << c.enabled;
    EXPECT_EQ(f.log, c.panelLog) << c.windowed << c.enabled;
    DestroyApplicationForms();
  }
}

TEST(MouseTest, AHandlerMayFreeItsControl) {
  struct Case {
    const char* what;
    bool onDoubleClick;
  } cases[] = {{"OnClick", false}, {"OnDblClick", true}};
  for (const Case& c : cases) {
    PanelForm f;
    auto free = [&](TObject*) {
      f.log.push_back("freed");
      f.form->RemoveComponent(f.panel);
    };
    if (c.onDoubleClick)
      On(f.panel->OnDblClick, free);
    else
      On(f.panel->OnClick, free);
    TPanel* panel = f.panel;
    SendMouse(*panel, QEvent::MouseButtonPress, {4, 5}, Qt::LeftButton, Qt::LeftButton);
    if (c.onDoubleClick) {
      SendMouse(*panel, QEvent::MouseButtonRelease, {4, 5}, Qt::LeftButton, Qt::NoButton);
      SendMouse(*panel, QEvent::MouseButtonDblClick, {4, 5}, Qt::LeftButton, Qt::LeftButton);
    } else {
      SendMouse(*panel, QEvent::MouseButtonRelease, {4, 5}, Qt::LeftButton, Qt::NoButton);
    }
    // Nothing of the freed panel runs afterwards: no OnMouseUp, no OnMouseDown after the double click.
    std::vector<std::string> expected = {"down 0 " + S(ssLeft) + " 4,5"};
    if (c.onDoubleClick) expected.insert(expected.end(), {"click", "up 0 0"});
    expected.push_back("freed");
    EXPECT_EQ(f.log, expected) << c.what;
    DestroyApplicationForms();
  }
}

// A move as Qt delivers it: to the widget under the pointer, which may be an inner widget.
void MoveOver(QWidget& widget, QPoint local, Qt::MouseButtons held) {
  QMouseEvent event(QEvent::MouseMove, QPointF(local), QPointF(widget.mapToGlobal(local)), Qt::NoButton, held,
                    Qt::NoModifier);
  QApplication::sendEvent(&widget, &event);
}

TEST(MouseTest, MovesWithNoButtonReachOnlyControlsThatTrackTheMouse) {
  enum Where { OnPanel, OnFormClient, OnListViewport };
  struct Case {
    const char* what;
    Where where;
    bool tracking;
    Qt::MouseButtons held;
    bool reached;
  };
  const Case cases[] = {
      {"panel, no button, not tracking", OnPanel, false, Qt::NoButton, false},
      {"panel, no button, tracking", OnPanel, true, Qt::NoButton, true},
      {"panel, left held, not tracking", OnPanel, false, Qt::LeftButton, true},
      {"form's client area, no button, not tracking", OnFormClient, false, Qt::NoButton, false},
      {"form's client area, no button, tracking", OnFormClient, true, Qt::NoButton, true},
      {"list's viewport, no button, not tracking", OnListViewport, false, Qt::NoButton, false},
      {"list's viewport, no button, tracking", OnListViewport, true, Qt::NoButton, true},
  };
  for (const Case& c : cases) {
    TForm* form = CreateForm<TForm>();
    auto* panel = CreateComponent<TPanel>(*form);
    panel->SetParent(form);
    panel->SetBounds(10, 10, 90, 20);
    auto* list = CreateComponent<TListBox>(*form);
    list->SetParent(form);
    list->SetBounds(10, 40, 90, 60);
    ShowAt(*form, 50, 50);
    std::vector<std::string> moves;
    for (TControl* control : std::initializer_list<TControl*>{form, panel, list})
      On(control->OnMouseMove, [&moves, control](TObject*, TShiftState, int x, int y) {
        moves.push_back(control->ClassName() + " " + std::to_string(x) + "," + std::to_string(y));
      });
    std::string expected;
    switch (c.where) {
      case OnPanel:
        panel->SetMouseTracking(c.tracking);
        MoveOver(*panel->Widget(), {4, 5}, c.held);
        expected = "TPanel 4,5";
        break;
      case OnFormClient:
        form->SetMouseTracking(c.tracking);
        MoveOver(*form->ClientWidget(), {150, 5}, c.held);
        expected = "TForm 150,5";
        break;
      case OnListViewport:
        list->SetMouseTracking(c.tracking);
        auto* viewport = static_cast<QAbstractScrollArea*>(list->Widget())->viewport();
        MoveOver(*viewport, {4, 5}, c.held);
        expected = "TListBox " + std::to_string(viewport->mapTo(list->Widget(), QPoint(4, 5)).x()) + "," +
                   std::to_string(viewport->mapTo(list->Widget(), QPoint(4, 5)).y());
        break;
    }
    EXPECT_EQ(moves, c.reached ? std::vector<std::string>{expected} : std::vector<std::string>{}) << c.what;
    DestroyApplicationForms();
  }
}

TEST(MouseTest, RightReleaseShowsThePopupMenu) {
  PanelForm f;
  auto* popup = CreateComponent<TPopupMenu>(*f.form);
  auto* item = CreateComponent<TMenuItem>(*f.form);
  item->SetCaption("&Rename");
  popup->Items().Add(item);
  int popups = 0;
  On(popup->OnPopup, [&](TObject*) { ++popups; });
  f.panel->SetPopupMenu(popup);
  SendMouse(*f.panel, QEvent::MouseButtonPress, {4, 5}, Qt::RightButton, Qt::RightButton);
  SendMouse(*f.panel, QEvent::MouseButtonRelease, {4, 5}, Qt::RightButton, Qt::NoButton);
  EXPECT_EQ(popups, 1);
  ASSERT_NE(popup->Shown(), nullptr);
  EXPECT_EQ(popup->PopupComponent(), f.panel);
  popup->Shown()->hide();
  f.form->RemoveComponent(popup);
  EXPECT_EQ(f.panel->PopupMenu(), nullptr) << "a destroyed menu reads as none";
}

}  // namespace

namespace {

TEST(HintTest, ShowHintComesFromTheParentUntilSetAndCRBreaksLines) {
  PanelForm f;
  f.panel->SetHint("- Right-Click for menu\r- Drag-Drop Source to target for copy");
  EXPECT_TRUE(f.panel->Widget()->toolTip().isEmpty());
  f.form->SetShowHint(true);
  EXPECT_EQ(f.panel->Widget()->toolTip(), "- Right-Click for menu\n- Drag-Drop Source to target for copy");
  f.panel->SetShowHint(false);
  EXPECT_FALSE(f.panel->ParentShowHint());
  EXPECT_TRUE(f.panel->Widget()->toolTip().isEmpty());
}

}  // namespace
