// A form holding each general control, written as a PNG for a person to look at.
#include <gtest/gtest.h>

#include <QDir>
#include <cstdlib>

#include "app/controls/TCombobox2.h"
#include "app/controls/THexaEdit.h"
#include "app/controls/TNumEdit.h"
#include "app/controls/TSpinEdit.h"
#include "app/controls/TStereoButton.h"
#include "platform/classlib/controls/TLabel.h"
#include "platform/classlib/forms/application_forms.h"
#include "platform/classlib/forms/screenshot.h"
#include "widget_test_support.h"

namespace {

// The typed pointer is returned so that the caller can go on setting properties the template does
// not know about. The parent is set before the bounds, which are relative to it.
template <class T>
T* Place(TForm& form, int left, int top, int width, int height) {
  T* control = CreateComponent<T>(form);
  control->SetParent(&form);
  control->SetBounds(left, top, width, height);
  return control;
}

// In the left column a label starts at 8 and is 100 wide, so it ends at 108, just before the
// controls at 110.
void Label(TForm& form, int left, int top, const char* caption) {
  Place<TLabel>(form, left, top, 100, 16)->SetCaption(caption);
}

// No pixels are compared. The test fails only if the form cannot be grabbed, the folder cannot be
// made or the file cannot be saved; judging the look is left to the person who opens the picture.
TEST(GeneralControlsScreenshotTest, AFormWithEachGeneralControl) {
  TForm* form = CreateForm<TForm>();
  form->SetCaption("General controls");
  form->SetBounds(0, 0, 420, 260);
  Label(*form, 8, 8, "THexaEdit");
  Place<THexaEdit>(*form, 110, 6, 140, 24)->SetText("F043n0112F7");
  Label(*form, 8, 38, "TNumEdit");
  Place<TNumEdit>(*form, 110, 36, 80, 24)->SetText("-64");
  Label(*form, 8, 68, "TSpinEdit");
  Place<TSpinEdit>(*form, 110, 66, 80, 24)->SetValue(127);
  Label(*form, 8, 98, "TSpinButton");
  Place<TSpinButton>(*form, 110, 96, 20, 25);
  // The height of 16 is just above the 15 that a horizontal spin button needs, so the arrows fit
  // inside it.
  auto* horizontal = Place<TSpinButton>(*form, 140, 96, 40, 16);
  horizontal->SetKind(spkHorizontal);
  Label(*form, 8, 136, "TStereoButton");
  auto* on = Place<TStereoButton>(*form, 110, 130, 65, 35);
  on->SetCaptionOn("ON");
  on->SetIsOn(true);
  auto* off = Place<TStereoButton>(*form, 185, 130, 65, 35);
  off->SetCaptionOff("OFF");
  auto* disabled = Place<TStereoButton>(*form, 260, 130, 65, 35);
  disabled->SetCaptionOn("Disabled");
  disabled->SetIsOn(true);
  disabled->SetEnabled(false);
  Label(*form, 8, 178, "TCombobox2");
  auto* combo = Place<TCombobox2>(*form, 110, 176, 120, 24);
  combo->SetStyle(csDropDownList);
  // The item has to be in the list before index 0 can select it.
  combo->Items().Add("Roland D-50");
  combo->SetItemIndex(0);
  Label(*form, 240, 178, "TListbox2");
  auto* list = Place<TListbox2>(*form, 300, 176, 100, 40);
  for (const char* s : {"MIDI Out 1", "MIDI Out 2"}) list->Items().Add(s);
  list->SetItemIndex(1);
  ShowAt(*form, 0, 0);

  QImage image = GrabForm(*form);
  ASSERT_FALSE(image.isNull());
  // The build folder, unless the run asks for another.
  const char* dir = std::getenv("PW_SCREENSHOT_DIR");
  // A variable that is set but empty counts as unset. PW_SCREENSHOT_DIR wins, then a screenshots
  // folder beside PW_BIN_DIR, then one under the current directory.
  const char* bin = std::getenv("PW_BIN_DIR");
  QString folder = dir && *dir   ? QString::fromLocal8Bit(dir)
                   : bin && *bin ? QDir(QString::fromLocal8Bit(bin)).filePath("../screenshots")
                                 : QDir::current().filePath("screenshots");
  // mkpath creates missing parent folders too and also succeeds when the folder already exists.
  ASSERT_TRUE(QDir().mkpath(folder));
  // cleanPath folds the ".." that the PW_BIN_DIR branch puts into the path, so the printed name is
  // easy to follow.
  QString path = QDir::cleanPath(QDir(folder).filePath("general_controls.png"));
  ASSERT_TRUE(image.save(path, "PNG"));
  std::printf("screenshot: %s\n", path.toLocal8Bit().constData());
}

}  // namespace
