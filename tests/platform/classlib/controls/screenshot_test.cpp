// A form holding one of every control, written as a PNG for a person to look at.
#include <gtest/gtest.h>

#include <cstdio>

#include "platform/classlib/controls/TButton.h"
#include "platform/classlib/controls/TCheckBox.h"
#include "platform/classlib/controls/TComboBox.h"
#include "platform/classlib/controls/TEdit.h"
#include "platform/classlib/controls/TGauge.h"
#include "platform/classlib/controls/TGroupBox.h"
#include "platform/classlib/controls/TImage.h"
#include "platform/classlib/controls/TLabel.h"
#include "platform/classlib/controls/TListBox.h"
#include "platform/classlib/controls/TMemo.h"
#include "platform/classlib/controls/TOutline.h"
#include "platform/classlib/controls/TPaintBox.h"
#include "platform/classlib/controls/TPanel.h"
#include "platform/classlib/controls/TRadioButton.h"
#include "platform/classlib/controls/TRadioGroup.h"
#include "platform/classlib/controls/TScrollBar.h"
#include "platform/classlib/controls/TShape.h"
#include "platform/classlib/controls/TSpeedButton.h"
#include "platform/classlib/controls/TTabbedNotebook.h"
#include "platform/classlib/forms/application_forms.h"
#include "platform/classlib/forms/screenshot.h"
#include "platform/classlib/menus/TMainMenu.h"
#include "widget_test_support.h"

namespace {

template <class T>
T* Place(TForm& form, TWinControl& parent, int left, int top, int width, int height) {
  T* control = CreateComponent<T>(form);
  control->SetParent(&parent);
  control->SetBounds(left, top, width, height);
  return control;
}

TEST(ScreenshotTest, AFormWithEveryControl) {
  TForm* form = CreateForm<TForm>();
  form->SetCaption("Every control");
  form->SetBounds(0, 0, 560, 420);
  auto* menu = CreateComponent<TMainMenu>(*form);
  for (const char* caption : {"&File", "&Edit", "&Help"}) {
    auto* item = CreateComponent<TMenuItem>(*form);
    item->SetCaption(caption);
    menu->Items().Add(item);
  }
  form->SetMenu(menu);

  auto* panel = Place<TPanel>(*form, *form, 8, 8, 120, 30);
  panel->SetCaption("INIT.DATA");
  panel->SetBevelInner(bvLowered);
  panel->SetColor(clTeal);
  Place<TLabel>(*form, *form, 140, 8, 120, 30)->SetCaption("Two-line\rlabel");
  Place<TEdit>(*form, *form, 270, 8, 120, 24)->SetText("Edit text");
  auto* button = Place<TButton>(*form, *form, 400, 8, 80, 26);
  button->SetCaption("&Button");
  auto* bitBtn = Place<TBitBtn>(*form, *form, 400, 40, 80, 26);
  bitBtn->SetKind(bkOK);
  auto* speed = Place<TSpeedButton>(*form, *form, 490, 8, 50, 26);
  speed->SetCaption("Spd");
  Place<TCheckBox>(*form, *form, 8, 48, 120, 20)->SetCaption("Check box");
  auto* radio = Place<TRadioButton>(*form, *form, 140, 48, 120, 20);
  radio->SetCaption("Radio");
  radio->SetChecked(true);
  auto* combo = Place<TComboBox>(*form, *form, 270, 44, 120, 24);
  combo->SetStyle(csDropDownList);
  combo->Items().Add("Combo item");
  combo->SetItemIndex(0);
  auto* list = Place<TListBox>(*form, *form, 8, 76, 120, 70);
  for (const char* s : {"Strings", "Brass", "Organ"}) list->Items().Add(s);
  list->SetItemIndex(1);
  auto* memo = Place<TMemo>(*form, *form, 140, 76, 120, 70);
  memo->SetText("Memo line 1\r\nMemo line 2");
  auto* group = Place<TGroupBox>(*form, *form, 270, 76, 120, 70);
  group->SetCaption("Group");
  Place<TCheckBox>(*form, *group, 8, 20, 100, 20)->SetCaption("Inside");
  auto* radios = Place<TRadioGroup>(*form, *form, 400, 76, 140, 70);
  radios->SetCaption("Radio group");
  for (const char* s : {"Copy", "Swap"}) radios->Items().Add(s);
  radios->SetItemIndex(0);
  Place<TScrollBar>(*form, *form, 8, 156, 250, 16)->SetPosition(30);
  auto* gauge = Place<TGauge>(*form, *form, 270, 156, 120, 20);
  gauge->SetProgress(40);
  auto* shape = Place<TShape>(*form, *form, 400, 156, 40, 30);
  shape->SetShape(stEllipse);
  shape->Brush().SetColor(clYellow);
  auto* image = Place<TImage>(*form, *form, 450, 156, 32, 32);
  image->Picture().Bitmap().SetSize(32, 32);
  image->Picture().Bitmap().Canvas().Brush().SetColor(clRed);
  image->Picture().Bitmap().Canvas().FillRect({0, 0, 32, 32});
  auto* paint = Place<TPaintBox>(*form, *form, 490, 156, 50, 30);
  On(paint->OnPaint, [paint](TObject*) {
    paint->Canvas().Pen().SetColor(clBlue);
    paint->Canvas().MoveTo(0, 0);
    paint->Canvas().LineTo(50, 30);
  });
  auto* notebook = Place<TTabbedNotebook>(*form, *form, 8, 196, 250, 140);
  notebook->SetPages({"Page one", "Page two"});
  Place<TLabel>(*form, *notebook->Page(0), 10, 10, 100, 16)->SetCaption("On page one");
  auto* outline = Place<TOutline>(*form, *form, 270, 196, 270, 140);
  int root = outline->Add(0, "Banks");
  outline->AddChild(root, "Bank A");
  outline->AddChild(root, "Bank B");
  outline->FullExpand();

  ShowAt(*form, 0, 0);
  QImage shot = GrabForm(*form);
  EXPECT_EQ(shot.width(), form->ClientWidth());
  // The menu bar lies above the client area in the picture.
  EXPECT_EQ(QColorToColor(shot.pixelColor(panel->Left() + 5, 18 + panel->Top() + 15)), clTeal);
  if (auto path = SaveFormScreenshot(*form, "every_control")) std::printf("screenshot: %s\n", path->c_str());
}

}  // namespace
