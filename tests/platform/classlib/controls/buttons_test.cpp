// Check boxes, radio buttons, radio groups and speed buttons: OnClick against the user's click and
// the same change made in code.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QtTest/QTest>
#include <functional>

#include "platform/classlib/controls/TCheckBox.h"
#include "platform/classlib/controls/TRadioButton.h"
#include "platform/classlib/controls/TRadioGroup.h"
#include "platform/classlib/controls/TSpeedButton.h"
#include "platform/classlib/forms/application_forms.h"
#include "widget_test_support.h"

namespace {

void UserClick(TControl& control) {
  QTest::mouseClick(control.Widget(), Qt::LeftButton, {}, QPoint(5, 5));
}

TEST(CheckBoxTest, OnClickOnEveryChangeOfChecked) {
  struct Case {
    const char* what;
    std::function<void(TCheckBox&)> act;
    bool checked;
    int clicks;
  };
  const Case cases[] = {
      {"user click", [](TCheckBox& b) { UserClick(b); }, true, 1},
      {"space key", [](TCheckBox& b) { QTest::keyClick(b.Widget(), Qt::Key_Space); }, true, 1},
      {"code checks", [](TCheckBox& b) { b.SetChecked(true); }, true, 1},
      {"code sets the same value", [](TCheckBox& b) { b.SetChecked(false); }, false, 0},
      {"code grays", [](TCheckBox& b) { b.SetState(cbGrayed); }, false, 1},
  };
  for (const Case& c : cases) {
    TForm* form = CreateForm<TForm>();
    auto* box = CreateComponent<TCheckBox>(*form);
    box->SetParent(form);
    int clicks = 0;
    On(box->OnClick, [&](TObject*) { ++clicks; });
    ShowAt(*form, 10, 10);
    box->SetFocus();
    c.act(*box);
    EXPECT_EQ(box->Checked(), c.checked) << c.what;
    EXPECT_EQ(clicks, c.clicks) << c.what;
    DestroyApplicationForms();
  }
}

struct Radios {
  TForm* form = CreateForm<TForm>();
  TRadioButton* a = CreateComponent<TRadioButton>(*form);
  TRadioButton* b = CreateComponent<TRadioButton>(*form);
  int clicksA = 0, clicksB = 0;
  Radios() {
    a->SetParent(form);
    b->SetParent(form);
    b->SetTop(30);
    a->SetChecked(true);
    On(a->OnClick, [this](TObject*) { ++clicksA; });
    On(b->OnClick, [this](TObject*) { ++clicksB; });
    ShowAt(*form, 10, 10);
  }
};

TEST(RadioButtonTest, ClickOrCheckedTrueUnchecksSiblings) {
  struct Case {
    const char* what;
    std::function<void(Radios&)> act;
    bool aChecked, bChecked;
    int clicksA, clicksB;
  };
  const Case cases[] = {
      {"user clicks the other button", [](Radios& r) { UserClick(*r.b); }, false, true, 0, 1},
      {"user clicks the checked button", [](Radios& r) { UserClick(*r.a); }, true, false, 0, 0},
      {"code checks the other button", [](Radios& r) { r.b->SetChecked(true); }, false, true, 0, 1},
      {"code checks the checked button", [](Radios& r) { r.a->SetChecked(true); }, true, false, 0, 0},
      {"code unchecks", [](Radios& r) { r.a->SetChecked(false); }, false, false, 0, 0},
  };
  for (const Case& c : cases) {
    Radios r;
    c.act(r);
    EXPECT_EQ(r.a->Checked(), c.aChecked) << c.what;
    EXPECT_EQ(r.b->Checked(), c.bChecked) << c.what;
    EXPECT_EQ(qobject_cast<QAbstractButton*>(r.a->Widget())->isChecked(), c.aChecked) << c.what;
    EXPECT_EQ(r.clicksA, c.clicksA) << c.what;
    EXPECT_EQ(r.clicksB, c.clicksB) << c.what;
    DestroyApplicationForms();
  }
}

TEST(RadioGroupTest, ANewItemIndexRaisesOnClick) {
  TForm* form = CreateForm<TForm>();
  auto* group = CreateComponent<TRadioGroup>(*form);
  group->SetParent(form);
  group->SetBounds(0, 0, 200, 100);
  for (const char* name : {"Copy", "Swap", "Move"}) group->Items().Add(name);
  int clicks = 0;
  On(group->OnClick, [&](TObject*) { ++clicks; });
  ShowAt(*form, 10, 10);
  group->SetItemIndex(1);
  EXPECT_EQ(clicks, 1);
  group->SetItemIndex(1);
  EXPECT_EQ(clicks, 1);
  auto buttons = group->Widget()->findChildren<QAbstractButton*>();
  ASSERT_EQ(buttons.size(), 3);
  QTest::mouseClick(buttons[2], Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(group->ItemIndex(), 2);
  EXPECT_EQ(clicks, 2);
  QTest::mouseClick(buttons[2], Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(clicks, 2);
  EXPECT_TRUE(buttons[2]->isChecked());
  EXPECT_FALSE(buttons[1]->isChecked());
}

TEST(SpeedButtonTest, ClickOnReleaseInsideAfterMouseUp) {
  TForm* form = CreateForm<TForm>();
  auto* button = CreateComponent<TSpeedButton>(*form);
  button->SetParent(form);
  std::vector<std::string> log;
  On(button->OnClick, [&](TObject*) { log.push_back("click"); });
  On(button->OnMouseUp, [&](TObject*, TMouseButton, TShiftState, int, int) { log.push_back("up"); });
  ShowAt(*form, 10, 10);
  Click(*button, {3, 3});
  EXPECT_EQ(log, (std::vector<std::string>{"up", "click"}));
  log.clear();
  SendMouse(*button, QEvent::MouseButtonPress, {3, 3}, Qt::LeftButton, Qt::LeftButton);
  EXPECT_TRUE(button->Pressed());
  SendMouse(*button, QEvent::MouseMove, {60, 3}, Qt::NoButton, Qt::LeftButton);
  EXPECT_FALSE(button->Pressed());
  SendMouse(*button, QEvent::MouseButtonRelease, {60, 3}, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(log, (std::vector<std::string>{"up"})) << "released outside: no click";
}

TEST(SpeedButtonTest, AGroupKeepsOneButtonDown) {
  TForm* form = CreateForm<TForm>();
  auto* first = CreateComponent<TSpeedButton>(*form);
  auto* second = CreateComponent<TSpeedButton>(*form);
  for (TSpeedButton* b : {first, second}) {
    b->SetParent(form);
    b->SetGroupIndex(1);
  }
  second->SetLeft(30);
  first->SetDown(true);
  ShowAt(*form, 10, 10);
  Click(*second);
  EXPECT_FALSE(first->Down());
  EXPECT_TRUE(second->Down());
  Click(*second);
  EXPECT_TRUE(second->Down()) << "without AllowAllUp the last one stays down";
}

}  // namespace
