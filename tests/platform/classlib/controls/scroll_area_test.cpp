// Controls over a Qt scroll area (list box, memo, outline): presses land on the inner viewport,
// yet raise the control's mouse events at its own client coordinates and start its automatic
// drags; the list's rows have a fixed item height; the memo cuts and pastes through the layer's
// clipboard only.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QListWidget>
#include <QPlainTextEdit>
#include <functional>

#include "platform/classlib/controls/TListBox.h"
#include "platform/classlib/controls/TMemo.h"
#include "platform/classlib/controls/TOutline.h"
#include "platform/classlib/controls/TPanel.h"
#include "platform/classlib/forms/application_forms.h"
#include "widget_test_support.h"

namespace {

QWidget* Viewport(TControl& control) {
  return qobject_cast<QAbstractScrollArea*>(control.Widget())->viewport();
}

// A user's mouse event as Qt delivers it: to the viewport, at a viewport point.
void SendToViewport(TControl& control, QEvent::Type type, QPoint local, Qt::MouseButton button,
                    Qt::MouseButtons held, QPoint global = {}) {
  QWidget* viewport = Viewport(control);
  if (global.isNull()) global = viewport->mapToGlobal(local);
  QMouseEvent event(type, QPointF(viewport->mapFromGlobal(global)), QPointF(global), button, held,
                    Qt::NoModifier);
  QApplication::sendEvent(viewport, &event);
}

struct Kind {
  const char* name;
  std::function<TWinControl*(TForm&)> make;
  bool clicksOnRelease;  // a list's and an outline's OnClick is their selection's
};

const Kind kKinds[] = {
    {"list box",
     [](TForm& form) {
       auto* list = CreateComponent<TListBox>(form);
       for (const char* name : {"Strings", "Brass", "Organ"}) list->Items().Add(name);
       return list;
     },
     false},
    {"memo", [](TForm& form) { return CreateComponent<TMemo>(form); }, true},
    {"outline",
     [](TForm& form) {
       auto* outline = CreateComponent<TOutline>(form);
       outline->Add(0, "Banks");
       return outline;
     },
     false},
};

std::string At(int x, int y) {
  return std::to_string(x) + "," + std::to_string(y);
}

TEST(ScrollAreaTest, ViewportPressesRaiseTheControlsMouseEventsOnce) {
  for (const Kind& kind : kKinds) {
    TForm* form = CreateForm<TForm>();
    TWinControl* control = kind.make(*form);
    control->SetParent(form);
    control->SetBounds(20, 30, 150, 100);
    std::vector<std::string> log;
    On(control->OnMouseDown, [&](TObject*, TMouseButton b, TShiftState, int x, int y) {
      log.push_back("down " + std::to_string(b) + " " + At(x, y));
    });
    On(control->OnMouseMove, [&](TObject*, TShiftState, int x, int y) { log.push_back("move " + At(x, y)); });
    On(control->OnMouseUp, [&](TObject*, TMouseButton b, TShiftState, int x, int y) {
      log.push_back("up " + std::to_string(b) + " " + At(x, y));
    });
    On(control->OnDblClick, [&](TObject*) { log.push_back("dblclick"); });
    On(control->OnClick, [&](TObject*) {
      if (kind.clicksOnRelease) log.push_back("click");
    });
    ShowAt(*form, 10, 10);

    const QPoint inViewport(12, 7);
    const QPoint offset = Viewport(*control)->geometry().topLeft();  // the frame around the viewport
    const std::string client = At(inViewport.x() + offset.x(), inViewport.y() + offset.y());
    SendToViewport(*control, QEvent::MouseButtonPress, inViewport, Qt::LeftButton, Qt::LeftButton);
    SendToViewport(*control, QEvent::MouseMove, inViewport, Qt::NoButton, Qt::LeftButton);
    SendToViewport(*control, QEvent::MouseButtonRelease, inViewport, Qt::LeftButton, Qt::NoButton);
    SendToViewport(*control, QEvent::MouseButtonDblClick, inViewport, Qt::LeftButton, Qt::LeftButton);
    SendToViewport(*control, QEvent::MouseButtonRelease, inViewport, Qt::LeftButton, Qt::NoButton);
    SendToViewport(*control, QEvent::MouseButtonPress, inViewport, Qt::RightButton, Qt::RightButton);
    SendToViewport(*control, QEvent::MouseButtonRelease, inViewport, Qt::RightButton, Qt::NoButton);

    std::vector<std::string> expected = {"down 0 " + client, "move " + client};
    if (kind.clicksOnRelease) expected.push_back("click");
    for (const char* line : {"up 0 ", "", "down 0 ", "up 0 ", "down 1 ", "up 1 "})
      expected.push_back(*line ? line + client : "dblclick");
    EXPECT_EQ(log, expected) << kind.name;
    DestroyApplicationForms();
  }
}

TEST(ScrollAreaTest, DisabledControlRaisesNoMouseEvents) {
  for (const Kind& kind : kKinds) {
    TForm* form = CreateForm<TForm>();
    TWinControl* control = kind.make(*form);
    control->SetParent(form);
    int events = 0;
    On(control->OnMouseDown, [&](TObject*, TMouseButton, TShiftState, int, int) { ++events; });
    On(control->OnMouseUp, [&](TObject*, TMouseButton, TShiftState, int, int) { ++events; });
    ShowAt(*form, 10, 10);
    control->SetEnabled(false);
    SendToViewport(*control, QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton, Qt::LeftButton);
    SendToViewport(*control, QEvent::MouseButtonRelease, {5, 5}, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(events, 0) << kind.name;
    DestroyApplicationForms();
  }
}

TEST(ScrollAreaTest, AutomaticDragStartsOnTheViewport) {
  for (const Kind& kind : kKinds) {
    TForm* form = CreateForm<TForm>();
    TWinControl* source = kind.make(*form);
    source->SetName("Source");
    source->SetParent(form);
    source->SetBounds(10, 10, 150, 100);
    source->SetDragMode(dmAutomatic);
    auto* target = CreateComponent<TPanel>(*form);
    target->SetName("Target");
    target->SetParent(form);
    target->SetBounds(200, 10, 90, 60);
    std::vector<std::string> log;
    On(target->OnDragOver, [](TObject*, TObject*, int, int, TDragState, bool& accept) { accept = true; });
    On(target->OnDragDrop, [&](TObject*, TObject* from, int, int) {
      log.push_back("drop from " + static_cast<TComponent*>(from)->Name());
    });
    On(source->OnEndDrag, [&](TObject*, TObject* onto, int, int) {
      log.push_back("end " + (onto ? static_cast<TComponent*>(onto)->Name() : std::string("nil")));
    });
    ShowAt(*form, 10, 10);

    // Qt keeps sending to the pressed widget while the button is held, wherever the pointer is.
    const QPoint overTarget = Global(*target, {20, 20});
    SendToViewport(*source, QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton, Qt::LeftButton);
    SendToViewport(*source, QEvent::MouseMove, {}, Qt::NoButton, Qt::LeftButton, overTarget);
    SendToViewport(*source, QEvent::MouseButtonRelease, {}, Qt::LeftButton, Qt::NoButton, overTarget);
    EXPECT_EQ(log, (std::vector<std::string>{"drop from Source", "end Target"})) << kind.name;
    DestroyApplicationForms();
  }
}

struct ListForm {
  TForm* form = CreateForm<TForm>();
  TListBox* list = CreateComponent<TListBox>(*form);
  ListForm() {
    list->SetParent(form);
    list->SetBounds(0, 0, 150, 120);
    for (int i = 0; i < 6; ++i) list->Items().Add("Patch " + std::to_string(i));
    ShowAt(*form, 10, 10);
  }
  ~ListForm() { DestroyApplicationForms(); }
  QListWidget* widget() { return qobject_cast<QListWidget*>(list->Widget()); }
};

TEST(ScrollAreaTest, UserSelectionStillClicksAndReportsTheMouse) {
  ListForm f;
  std::vector<std::string> log;
  On(f.list->OnClick, [&](TObject*) { log.push_back("click " + std::to_string(f.list->ItemIndex())); });
  On(f.list->OnMouseDown, [&](TObject*, TMouseButton, TShiftState, int x, int y) {
    log.push_back("down on " + std::to_string(f.list->ItemAtPos({x, y})));
  });
  const QPoint row2 = f.widget()->visualItemRect(f.widget()->item(2)).center();
  SendToViewport(*f.list, QEvent::MouseButtonPress, row2, Qt::LeftButton, Qt::LeftButton);
  SendToViewport(*f.list, QEvent::MouseButtonRelease, row2, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(log, (std::vector<std::string>{"down on 2", "click 2"}));
}

TEST(ScrollAreaTest, ItemHeightSetsThePixelsPerRow) {
  ListForm f;
  EXPECT_GT(f.list->ItemHeight(), 0) << "the font's row height before one is set";
  f.list->SetItemHeight(14);
  EXPECT_EQ(f.list->ItemHeight(), 14);
  for (int row = 0; row < 4; ++row) {
    QRect rect = f.widget()->visualItemRect(f.widget()->item(row));
    EXPECT_EQ(rect.height(), 14) << row;
    EXPECT_EQ(rect.top(), 14 * row) << row;
  }
  const int frame = f.widget()->viewport()->geometry().top();
  EXPECT_EQ(f.list->ItemAtPos({5, frame + 14 * 3 + 2}), 3);
  EXPECT_EQ(f.list->ItemAtPos({5, frame + 14 * 5 + 13}), 5);
  f.list->SetItemHeight(30);
  EXPECT_EQ(f.widget()->visualItemRect(f.widget()->item(1)).top(), 30);
}

struct MemoForm {
  TForm* form = CreateForm<TForm>();
  TMemo* memo = CreateComponent<TMemo>(*form);
  MemoForm() {
    memo->SetParent(form);
    memo->SetText("Brass\r\nStrings");
    ShowAt(*form, 10, 10);
    memo->SetFocus();
  }
  ~MemoForm() { DestroyApplicationForms(); }
  QPlainTextEdit* widget() { return qobject_cast<QPlainTextEdit*>(memo->Widget()); }
  void SelectFirstWord() {
    QTextCursor cursor = widget()->textCursor();
    cursor.setPosition(0);
    cursor.setPosition(5, QTextCursor::KeepAnchor);
    widget()->setTextCursor(cursor);
  }
};

TEST(ScrollAreaTest, MemoCutsAndPastesThroughTheLayersClipboard) {
  struct Case {
    const char* what;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool readOnly;
    std::string text;
    std::string clipboard;
  };
  const Case cases[] = {
      {"Ctrl+V pastes", Qt::Key_V, Qt::ControlModifier, false, "Organ\r\nStrings", "Organ"},
      {"Shift+Insert pastes", Qt::Key_Insert, Qt::ShiftModifier, false, "Organ\r\nStrings", "Organ"},
      {"Ctrl+X cuts", Qt::Key_X, Qt::ControlModifier, false, "\r\nStrings", "Brass"},
      {"Shift+Delete cuts", Qt::Key_Delete, Qt::ShiftModifier, false, "\r\nStrings", "Brass"},
      {"Ctrl+C copies", Qt::Key_C, Qt::ControlModifier, false, "Brass\r\nStrings", "Brass"},
      {"Ctrl+Insert copies", Qt::Key_Insert, Qt::ControlModifier, false, "Brass\r\nStrings", "Brass"},
      {"read-only paste does nothing", Qt::Key_V, Qt::ControlModifier, true, "Brass\r\nStrings", "Organ"},
      {"read-only cut copies", Qt::Key_X, Qt::ControlModifier, true, "Brass\r\nStrings", "Brass"},
  };
  for (const Case& c : cases) {
    MemoForm f;
    f.memo->SetReadOnly(c.readOnly);
    Services().clipboard->SetAsText("Organ");
    f.SelectFirstWord();
    Key(*f.memo, c.key, c.modifiers);
    EXPECT_EQ(f.memo->Text(), c.text) << c.what;
    EXPECT_EQ(Services().clipboard->AsText(), c.clipboard) << c.what;
  }
}

TEST(ScrollAreaTest, MemoSelectionCrossingLinesCopiesWithCrLf) {
  MemoForm f;
  f.memo->SelectAll();
  f.memo->CopyToClipboard();
  EXPECT_EQ(Services().clipboard->AsText(), "Brass\r\nStrings");
  Services().clipboard->SetAsText("Bass\r\nPads");
  f.memo->PasteFromClipboard();
  EXPECT_EQ(f.memo->Lines().Count(), 2);
  EXPECT_EQ(f.memo->Text(), "Bass\r\nPads");
}

// A memo whose wrapper refuses pastes: the widget must not paste on its own.
class NoPasteMemo : public TMemo {
 public:
  using TMemo::TMemo;
  void PasteFromClipboard() override { ++refused; }
  int refused = 0;
};

TEST(ScrollAreaTest, MemoPasteKeysGoThroughTheReplaceableHook) {
  TForm* form = CreateForm<TForm>();
  auto* memo = CreateComponent<NoPasteMemo>(*form);
  memo->SetParent(form);
  ShowAt(*form, 10, 10);
  memo->SetFocus();
  Services().clipboard->SetAsText("Organ");
  Key(*memo, Qt::Key_V, Qt::ControlModifier);
  Key(*memo, Qt::Key_Insert, Qt::ShiftModifier);
  SendToViewport(*memo, QEvent::MouseButtonPress, {5, 5}, Qt::MiddleButton, Qt::MiddleButton);
  SendToViewport(*memo, QEvent::MouseButtonRelease, {5, 5}, Qt::MiddleButton, Qt::NoButton);
  EXPECT_EQ(memo->refused, 2);
  EXPECT_EQ(memo->Text(), "");
  DestroyApplicationForms();
}

}  // namespace
