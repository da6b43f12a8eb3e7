// One call makes a control as a window's design gives it: owner, parent, name and bounds.
#include "platform/classlib/controls/make_control.h"

#include <gtest/gtest.h>

#include "platform/classlib/controls/TButton.h"
#include "platform/classlib/controls/TPanel.h"
#include "platform/classlib/forms/application_forms.h"
#include "widget_test_support.h"

namespace {

TEST(MakeControlTest, TheControlIsOwnedPlacedAndNamedAsDesigned) {
  TForm* form = CreateForm<TForm>();
  auto* names = MakeControl<TPanel>(*form, *form, "Names", {0, 0, 297, 89});
  auto* exit = MakeControl<TButton>(*form, *names, "Exit", {208, 56, 75, 25});

  EXPECT_EQ(exit->Owner(), form);
  EXPECT_EQ(exit->Parent(), names);
  EXPECT_EQ(form->FindComponent("Exit"), exit);
  EXPECT_EQ(exit->BoundsRect(), Rect(208, 56, 283, 81));
  ShowAt(*form, 40, 40);
  EXPECT_EQ(exit->Widget()->parentWidget(), names->Widget());
  EXPECT_EQ(exit->Widget()->geometry(), QRect(208, 56, 75, 25));
  EXPECT_TRUE(exit->Widget()->isVisible());
}

}  // namespace
