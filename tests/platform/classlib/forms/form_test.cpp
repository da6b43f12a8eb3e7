// Forms: closing, sizes, keys seen first by the form, focus order, guarded references, Run.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScrollArea>

#include "platform/classlib/base/exceptions.h"
#include "platform/classlib/controls/TButton.h"
#include "platform/classlib/controls/TEdit.h"
#include "platform/classlib/controls/TLabel.h"
#include "platform/classlib/controls/TMemo.h"
#include "platform/classlib/controls/TPanel.h"
#include "platform/classlib/controls/make_control.h"
#include "platform/classlib/dragdrop/drag_manager.h"
#include "platform/classlib/forms/application_forms.h"
#include "platform/classlib/forms/screen.h"
#include "platform/classlib/graphics/cursors.h"
#include "platform/classlib/menus/TMainMenu.h"
#include "platform/os/messages.h"
#include "widget_test_support.h"

namespace {

void RunPostedCalls() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
}

TEST(FormTest, CloseFollowsTheActionOnClose) {
  struct Case {
    TCloseAction action;
    bool visibleAfter;
    bool destroyed;
  };
  const Case cases[] = {{caHide, false, false}, {caNone, true, false}, {caFree, false, true}};
  for (const Case& c : cases) {
    CreateForm<TForm>();  // the main form stays out of the way
    TForm* form = CreateForm<TForm>();
    TGuarded<TForm> guard = form;
    On(form->OnClose, [&](TObject*, TCloseAction& action) {
      EXPECT_EQ(action, caHide);
      action = c.action;
    });
    ShowAt(*form, 20, 20);
    form->Close();
    if (!c.destroyed) {
      EXPECT_EQ(form->Visible(), c.visibleAfter) << c.action;
    }
    EXPECT_TRUE(guard) << "Release waits for the current event to end";
    RunPostedCalls();
    EXPECT_EQ(!guard, c.destroyed) << c.action;
    DestroyApplicationForms();
  }
}

TEST(FormTest, AWindowManagerCloseRunsTheSameRules) {
  TForm* form = CreateForm<TForm>();
  bool refuse = true;
  On(form->OnCloseQuery, [&](TObject*, bool& canClose) { canClose = !refuse; });
  ShowAt(*form, 20, 20);
  EXPECT_FALSE(form->Widget()->close());
  EXPECT_TRUE(form->Visible());
  refuse = false;
  EXPECT_TRUE(form->Widget()->close());
  EXPECT_FALSE(form->Visible());
}

TEST(FormTest, OuterSizeHoldsFrameCaptionAndMenuBar) {
  TForm* form = CreateForm<TForm>();
  auto* menu = CreateComponent<TMainMenu>(*form);
  auto* file = CreateComponent<TMenuItem>(*form);
  file->SetCaption("&File");
  menu->Items().Add(file);
  struct Case {
    TFormBorderStyle style;
    bool withMenu;
    int clientWidth, clientHeight;
  };
  const Case cases[] = {
      {bsSizeable, false, 200 - 8, 132 - 8 - 18},
      {bsSizeable, true, 200 - 8, 132 - 8 - 18 - 18},
      {bsDialog, false, 200 - 8, 132 - 8 - 18},
      {bsSingle, false, 200 - 2, 132 - 2 - 18},
      {bsNone, false, 200, 132},
  };
  for (const Case& c : cases) {
    form->SetBorderStyle(c.style);
    form->SetMenu(c.withMenu ? menu : nullptr);
    form->SetBounds(0, 0, 200, 132);
    EXPECT_EQ(form->Width(), 200);
    EXPECT_EQ(form->Height(), 132);
    EXPECT_EQ(form->ClientWidth(), c.clientWidth) << c.style << c.withMenu;
    EXPECT_EQ(form->ClientHeight(), c.clientHeight) << c.style << c.withMenu;
  }
  form->SetClientHeight(100);
  EXPECT_EQ(form->ClientHeight(), 100);
}

// A form's own mouse events and coordinate conversions count from the top-left corner of its
// client area, below the menu bar, as its controls' Left and Top do.
TEST(FormTest, ClientPointsStartBelowTheMenuBar) {
  for (bool withMenu : {false, true}) {
    TForm* form = CreateForm<TForm>();
    auto* menu = CreateComponent<TMainMenu>(*form);
    auto* file = CreateComponent<TMenuItem>(*form);
    file->SetCaption("&File");
    menu->Items().Add(file);
    form->SetMenu(withMenu ? menu : nullptr);
    auto* panel = MakeControl<TPanel>(*form, *form, "Panel", {30, 20, 40, 20});
    ShowAt(*form, 50, 50);
    std::vector<TPoint> downs;
    On(form->OnMouseDown, [&](TObject*, TMouseButton, TShiftState, int x, int y) {
      downs.push_back({x, y});
    });
    const QPoint onClient = form->ClientWidget()->mapToGlobal(QPoint(10, 12));
    SendMouseGlobal(*form, QEvent::MouseButtonPress, onClient, Qt::LeftButton, Qt::LeftButton);
    SendMouseGlobal(*form, QEvent::MouseButtonRelease, onClient, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(downs, (std::vector<TPoint>{TPoint{10, 12}})) << withMenu;
    const QPoint panelCorner = panel->Widget()->mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(form->ScreenToClient({panelCorner.x(), panelCorner.y()}), (TPoint{30, 20})) << withMenu;
    EXPECT_EQ(form->ClientToScreen({30, 20}), (TPoint{panelCorner.x(), panelCorner.y()})) << withMenu;
    DestroyApplicationForms();
  }
}

// A window the user moved (by its title bar, through the window manager) stays where it was put:
// Left and Top follow it, and a later change of size does not take it back.
TEST(FormTest, AWindowMovedByTheWindowManagerStaysWhereItWasPut) {
  TForm* form = CreateForm<TForm>();
  form->SetBorderStyle(bsSingle);
  form->SetBounds(0, 0, 200, 132);
  ShowAt(*form, 20, 30);
  const QPoint client = form->Widget()->pos();
  form->Widget()->move(client + QPoint(300, 200));
  QCoreApplication::processEvents();
  EXPECT_EQ(form->Left(), 320);
  EXPECT_EQ(form->Top(), 230);
  form->SetHeight(200);
  EXPECT_EQ(form->Widget()->pos(), client + QPoint(300, 200));
  EXPECT_EQ(form->Height(), 200);
}

TEST(FormTest, ScreenCentredOnFirstShow) {
  TForm* form = CreateForm<TForm>();
  form->SetBounds(0, 0, 300, 200);
  form->SetPosition(poScreenCenter);
  form->Show();
  EXPECT_GT(Screen().Width(), 0);
  EXPECT_EQ(form->Left(), (Screen().Width() - 300) / 2);
  EXPECT_EQ(form->Top(), (Screen().Height() - 200) / 2);
}

TEST(FormTest, KeyPreviewSeesKeysBeforeTheControl) {
  TForm* form = CreateForm<TForm>();
  auto* edit = CreateComponent<TEdit>(*form);
  edit->SetParent(form);
  ShowAt(*form, 10, 10);
  std::vector<std::string> log;
  On(form->OnKeyDown, [&](TObject*, std::uint16_t& key, TShiftState) {
    log.push_back("form down");
    if (key == VK_F1 + 1) key = 0;  // F2 stops here
  });
  On(form->OnKeyPress, [&](TObject*, char&) { log.push_back("form press"); });
  On(edit->OnKeyDown, [&](TObject*, std::uint16_t&, TShiftState) { log.push_back("edit down"); });
  On(edit->OnKeyPress, [&](TObject*, char&) { log.push_back("edit press"); });
  Key(*edit, Qt::Key_A);
  EXPECT_EQ(log, (std::vector<std::string>{"edit down", "edit press"})) << "no preview yet";
  log.clear();
  form->SetKeyPreview(true);
  Key(*edit, Qt::Key_A);
  Key(*edit, Qt::Key_F2);
  EXPECT_EQ(log,
            (std::vector<std::string>{"form down", "edit down", "form press", "edit press", "form down"}));
}

TEST(FormTest, TabFollowsTabOrderAndSetFocusMovesFocus) {
  TForm* form = CreateForm<TForm>();
  auto* first = CreateComponent<TEdit>(*form);
  auto* second = CreateComponent<TEdit>(*form);
  auto* third = CreateComponent<TButton>(*form);
  for (TControl* c : std::initializer_list<TControl*>{first, second, third}) c->SetParent(form);
  third->SetTabOrder(0);  // third, first, second
  ShowAt(*form, 10, 10);
  std::vector<std::string> entered;
  On(first->OnEnter, [&](TObject*) { entered.push_back("first"); });
  On(second->OnEnter, [&](TObject*) { entered.push_back("second"); });
  On(third->OnEnter, [&](TObject*) { entered.push_back("third"); });
  On(first->OnExit, [&](TObject*) { entered.push_back("first exit"); });
  EXPECT_EQ(form->ActiveControl(), third) << "the first in tab order starts with the focus";
  Key(*third, Qt::Key_Tab);
  Key(*first, Qt::Key_Tab);
  Key(*second, Qt::Key_Tab);
  Key(*third, Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(entered, (std::vector<std::string>{"first", "first exit", "second", "third", "second"}));
  EXPECT_EQ(form->ActiveControl(), second);
}

TEST(FormTest, ArrowKeysReachTheControlAndAMemoKeepsEnter) {
  TForm* form = CreateForm<TForm>();
  auto* panel = CreateComponent<TPanel>(*form);
  auto* memo = CreateComponent<TMemo>(*form);
  auto* ok = CreateComponent<TButton>(*form);
  for (TControl* c : std::initializer_list<TControl*>{panel, memo, ok}) c->SetParent(form);
  ok->SetDefault(true);
  int okClicks = 0;
  On(ok->OnClick, [&](TObject*) { ++okClicks; });
  std::vector<std::uint16_t> keys;
  On(panel->OnKeyDown, [&](TObject*, std::uint16_t& key, TShiftState) { keys.push_back(key); });
  ShowAt(*form, 10, 10);
  for (Qt::Key k : {Qt::Key_Down, Qt::Key_Left, Qt::Key_PageUp}) Key(*panel, k);
  EXPECT_EQ(keys, (std::vector<std::uint16_t>{VK_DOWN, VK_LEFT, VK_PRIOR}));
  memo->SetFocus();
  Key(*memo, Qt::Key_Return);
  EXPECT_EQ(okClicks, 0);
  EXPECT_EQ(memo->Lines().Count(), 2);
  Key(*panel, Qt::Key_Return);
  EXPECT_EQ(okClicks, 1) << "elsewhere Enter clicks the Default button";
}

TEST(FormTest, AltAndALabelsLetterFocusItsControl) {
  TForm* form = CreateForm<TForm>();
  auto* label = CreateComponent<TLabel>(*form);
  auto* first = CreateComponent<TEdit>(*form);
  auto* named = CreateComponent<TEdit>(*form);
  label->SetParent(form);
  first->SetParent(form);
  named->SetParent(form);
  label->SetCaption("&Name");
  label->SetFocusControl(named);
  ShowAt(*form, 10, 10);
  first->SetFocus();
  Key(*first, Qt::Key_N, Qt::AltModifier);
  EXPECT_EQ(form->ActiveControl(), named);
}

TEST(FormTest, ReferencesToDestroyedControlsReadAsNone) {
  TForm* form = CreateForm<TForm>();
  auto* label = CreateComponent<TLabel>(*form);
  auto* edit = CreateComponent<TEdit>(*form);
  label->SetParent(form);
  edit->SetParent(form);
  label->SetFocusControl(edit);
  form->SetActiveControl(edit);
  EXPECT_EQ(label->FocusControl(), edit);
  form->RemoveComponent(edit);  // destroys it
  EXPECT_EQ(label->FocusControl(), nullptr);
  EXPECT_EQ(form->ActiveControl(), nullptr);
  EXPECT_EQ(form->ControlCount(), 1);
}

TEST(FormTest, AlignClientFillsWhatTheOtherAlignmentsLeave) {
  TForm* form = CreateForm<TForm>();
  form->SetBorderStyle(bsNone);
  form->SetBounds(0, 0, 300, 200);
  auto* top = CreateComponent<TPanel>(*form);
  auto* client = CreateComponent<TPanel>(*form);
  top->SetParent(form);
  client->SetParent(form);
  top->SetHeight(30);
  top->SetAlign(alTop);
  client->SetAlign(alClient);
  EXPECT_EQ(client->BoundsRect(), (TRect{0, 30, 300, 200}));
  form->SetBounds(0, 0, 400, 300);
  EXPECT_EQ(client->BoundsRect(), (TRect{0, 30, 400, 300}));
  EXPECT_EQ(top->Width(), 400);
}

TEST(FormTest, HorizontalScrollingOverTheRange) {
  TForm* form = CreateForm<TForm>();
  form->SetBounds(0, 0, 200, 150);
  form->HorzScrollBar().SetRange(600);
  ShowAt(*form, 0, 0);
  form->HorzScrollBar().SetPosition(100);
  EXPECT_EQ(form->HorzScrollBar().Position(), 100);
}

TEST(FormTest, RunEndsWhenTheMainFormCloses) {
  TForm* main = CreateForm<TForm>();
  HWND window = AllocateHWnd([&](TMessage&) { main->Close(); });
  PostMessage(window, WM_USER, 0, 0);
  EXPECT_EQ(RunApplication(), 0);
  EXPECT_FALSE(main->Visible());
  DeallocateHWnd(window);
}

TEST(FormTest, AnExceptionInAHandlerReachesTheErrorBox) {
  TForm* form = CreateForm<TForm>();
  auto* button = CreateComponent<TButton>(*form);
  button->SetParent(form);
  On(button->OnClick, [](TObject*) { throw Exception("Bank is empty"); });
  ShowAt(*form, 0, 0);
  Key(*button, Qt::Key_Space);
  ASSERT_EQ(Services().errorBoxes.size(), 1u);
  EXPECT_EQ(Services().errorBoxes[0].first, "Bank is empty.");
}

}  // namespace

namespace {

TEST(FormTest, MinimizingTheApplicationMinimizesEveryShownForm) {
  TForm* bank = CreateForm<TForm>();
  TForm* editor = CreateForm<TForm>();
  TForm* hidden = CreateForm<TForm>();
  ShowAt(*bank, 10, 10);
  ShowAt(*editor, 400, 10);
  MinimizeApplication();
  EXPECT_TRUE(bank->Widget()->isMinimized());
  EXPECT_TRUE(editor->Widget()->isMinimized());
  EXPECT_FALSE(hidden->Visible()) << "a hidden form stays hidden";
  EXPECT_FALSE(hidden->Widget()->isMinimized());
  EXPECT_EQ(bank->WindowState(), wsNormal) << "each form keeps its own state";
  const QPoint spot = Global(*bank, {20, 20});
  EXPECT_EQ(FindDragTarget({spot.x(), spot.y()}), nullptr) << "a minimised form covers nothing";
}

TEST(ScreenTest, TheHourglassIsRestoredOnEveryPath) {
  try {
    TScreenCursor busy(crHourGlass);
    EXPECT_EQ(Screen().Cursor(), crHourGlass);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    throw Exception("receive failed");
  } catch (const Exception&) {
  }
  EXPECT_EQ(Screen().Cursor(), crDefault);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

}  // namespace
