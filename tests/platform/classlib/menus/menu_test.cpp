// Menus: OnClick from the menu and from code, shortcuts only while attached (the first item in
// menu order wins), a top item's OnClick before its menu opens, handlers re-pointed at run time,
// popup menu shortcuts and the text field's clipboard keys.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <functional>

#include "platform/classlib/controls/TEdit.h"
#include "platform/classlib/controls/TPanel.h"
#include "platform/classlib/forms/application_forms.h"
#include "platform/classlib/menus/TMainMenu.h"
#include "platform/classlib/menus/TPopupMenu.h"
#include "widget_test_support.h"

namespace {

struct MenuForm {
  TForm* form = CreateForm<TForm>();
  TMainMenu* menu = CreateComponent<TMainMenu>(*form);
  TMenuItem* file = Item("&File");
  TMenuItem* open = Item("&Open...");
  TMenuItem* save = Item("&Save");
  TMenuItem* saveAgain = Item("Save &again");
  TMenuItem* about = Item("&About");  // a top item without sub-items is a command
  TPanel* panel = CreateComponent<TPanel>(*form);
  std::vector<std::string> log;

  TMenuItem* Item(const char* caption) {
    auto* item = CreateComponent<TMenuItem>(*form);
    item->SetCaption(caption);
    On(item->OnClick, [this, caption](TObject*) { log.push_back(caption); });
    return item;
  }
  MenuForm() {
    menu->Items().Add(file);
    menu->Items().Add(about);
    file->Add(open);
    file->Add(save);
    file->Add(saveAgain);
    open->SetShortCut(ShortCut('O', ssCtrl));
    save->SetShortCut(ShortCut('S', ssCtrl));
    saveAgain->SetShortCut(ShortCut('S', ssCtrl));
    panel->SetParent(form);
    panel->SetTabStop(true);
    form->SetMenu(menu);
    ShowAt(*form, 10, 10);
  }
  QMenuBar* Bar() { return form->Widget()->findChild<QMenuBar*>(); }
  QMenu* FileMenu() { return Bar()->actions()[0]->menu(); }
  void Press(Qt::Key key, Qt::KeyboardModifiers mods) { Key(*panel, key, mods); }
};

TEST(MenuTest, OnClickAgainstUserAndCode) {
  struct Case {
    const char* what;
    std::function<void(MenuForm&)> act;
    std::vector<std::string> log;
  };
  const Case cases[] = {
      {"user opens File and chooses Open",
       [](MenuForm& m) {
         m.FileMenu()->popup(QPoint(0, 0));
         m.FileMenu()->actions()[0]->trigger();
       },
       {"&File", "&Open..."}},
      {"code clicks an item", [](MenuForm& m) { m.save->Click(); }, {"&Save"}},
      {"a top command", [](MenuForm& m) { m.Bar()->actions()[1]->trigger(); }, {"&About"}},
      {"shortcut while attached", [](MenuForm& m) { m.Press(Qt::Key_O, Qt::ControlModifier); }, {"&Open..."}},
      {"a duplicate shortcut goes to the first item",
       [](MenuForm& m) { m.Press(Qt::Key_S, Qt::ControlModifier); },
       {"&Save"}},
      {"a detached menu has no shortcuts",
       [](MenuForm& m) {
         m.form->SetMenu(nullptr);
         m.Press(Qt::Key_O, Qt::ControlModifier);
       },
       {}},
      {"attached again",
       [](MenuForm& m) {
         m.form->SetMenu(nullptr);
         m.form->SetMenu(m.menu);
         m.Press(Qt::Key_O, Qt::ControlModifier);
       },
       {"&Open..."}},
      {"a disabled item's shortcut does nothing",
       [](MenuForm& m) {
         m.open->SetEnabled(false);
         m.Press(Qt::Key_O, Qt::ControlModifier);
       },
       {}},
      {"a handler re-pointed at run time",
       [](MenuForm& m) {
         On(m.open->OnClick, [&m](TObject*) { m.log.push_back("new handler"); });
         m.Press(Qt::Key_O, Qt::ControlModifier);
       },
       {"new handler"}},
  };
  for (const Case& c : cases) {
    MenuForm m;
    c.act(m);
    EXPECT_EQ(m.log, c.log) << c.what;
    DestroyApplicationForms();
  }
}

TEST(MenuTest, ATopItemsOnClickRunsBeforeItsMenuOpens) {
  MenuForm m;
  On(m.file->OnClick, [&](TObject*) {
    m.save->SetEnabled(false);
    auto* recent = CreateComponent<TMenuItem>(*m.form);
    recent->SetCaption("BANK1.SYX");
    m.file->Add(recent);
  });
  m.FileMenu()->popup(QPoint(0, 0));
  QList<QAction*> actions = m.FileMenu()->actions();
  ASSERT_EQ(actions.size(), 4);
  EXPECT_EQ(actions[3]->text(), "BANK1.SYX");
  EXPECT_FALSE(actions[1]->isEnabled());
  EXPECT_EQ(actions[0]->text(), "&Open...\tCtrl+O");
  m.FileMenu()->hide();
}

TEST(MenuTest, AttachingAndDetachingChangesTheClientArea) {
  MenuForm m;
  int withMenu = m.form->ClientHeight();
  m.form->SetMenu(nullptr);
  EXPECT_EQ(m.form->ClientHeight(), withMenu + 18);
  EXPECT_EQ(m.Bar(), nullptr);
}

TEST(MenuTest, PopupShortcutsWorkButATextFieldKeepsItsClipboardKeys) {
  MenuForm m;
  auto* popup = CreateComponent<TPopupMenu>(*m.form);
  auto* copy = m.Item("&Copy");
  auto* rename = m.Item("&Rename");
  copy->SetShortCut(ShortCut('C', ssCtrl));
  rename->SetShortCut(ShortCut('R', ssCtrl));
  popup->Items().Add(copy);
  popup->Items().Add(rename);
  m.panel->SetPopupMenu(popup);
  auto* edit = CreateComponent<TEdit>(*m.form);
  edit->SetParent(m.form);
  edit->SetTop(40);
  m.Press(Qt::Key_C, Qt::ControlModifier);
  Key(*edit, Qt::Key_C, Qt::ControlModifier);
  Key(*edit, Qt::Key_R, Qt::ControlModifier);
  EXPECT_EQ(m.log, (std::vector<std::string>{"&Copy", "&Rename"}));
}

TEST(ShortCutTest, TextsAndCodes) {
  struct Case {
    TShortCut code;
    const char* text;
  };
  const Case cases[] = {
      {ShortCut('S', ssCtrl), "Ctrl+S"},
      {ShortCut(VK_F1 + 2, ssShift), "Shift+F3"},
      {ShortCut(VK_DELETE, 0), "Del"},
      {ShortCut('A', ssCtrl | ssAlt), "Ctrl+Alt+A"},
      {0, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(ShortCutToText(c.code), c.text);
  EXPECT_EQ(ShortCut('S', ssCtrl), 0x4053);
  EXPECT_TRUE(IsClipboardShortCut(ShortCut('V', ssCtrl)));
  EXPECT_FALSE(IsClipboardShortCut(ShortCut('V', ssCtrl | ssShift)));
}

}  // namespace
