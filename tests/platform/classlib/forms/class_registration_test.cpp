// A stored layout, in the class library's text form, builds a working window.
#include "platform/classlib/forms/class_registration.h"

#include <gtest/gtest.h>

#include "platform/classlib/controls/TButton.h"
#include "platform/classlib/controls/TComboBox.h"
#include "platform/classlib/controls/TLabel.h"
#include "platform/classlib/controls/TPanel.h"
#include "platform/classlib/forms/application_forms.h"
#include "platform/classlib/menus/TMainMenu.h"
#include "platform/classlib/streaming/builder.h"
#include "platform/classlib/streaming/component_text_reader.h"
#include "widget_test_support.h"

namespace {

// Parses a layout from text, builds a form from it, then runs that form modally to prove that the
// handlers named in the text are connected. Classes and methods are looked up by name, so
// registration has to come before the build. CreateForm makes the root form and BuildComponents
// fills it in. The handlers only write to the log, which shows at the end which ran and in what
// order.
struct TFCopy : TForm {
  explicit TFCopy(TComponent* owner) : TForm(owner) {}
  std::string ClassName() const override { return "TFCopy"; }
  std::vector<std::string> log;
  void CopyClick(TObject*) { log.push_back("CopyClick"); }
  void FormActivate(TObject*) { log.push_back("FormActivate"); }
};

// Menu and FocusControl name components that appear further down, so such references can be
// resolved only once the later objects exist. OnActivate and OnClick name methods of the form
// class.
constexpr const char* kLayout = R"(object FCopy: TFCopy
  Left = 100
  Top = 50
  Width = 300
  Height = 132
  BorderStyle = bsDialog
  Caption = 'Sounds Copy / Swap'
  Menu = MainMenu1
  KeyPreview = True
  Visible = True
  OnActivate = FormActivate
  PixelsPerInch = 96
  object Panel1: TPanel
    Left = 5
    Top = 8
    Width = 90
    Height = 20
    BevelInner = bvLowered
    BorderStyle = bsSingle
    Color = clTeal
    Caption = 'INIT.DATA'
    DragMode = dmAutomatic
    Font.Color = clWhite
    Font.Style = [fsBold]
    object Label1: TLabel
      Left = 2
      Top = 2
      Caption = '&Bank'
      FocusControl = Combo
    end
  end
  object Combo: TComboBox
    Left = 100
    Top = 8
    Style = csDropDownList
    Items.Strings = (
      'One'
      'Two')
  end
  object Copy: TButton
    Left = 100
    Top = 40
    Caption = '&Copy'
    Default = True
    ModalResult = 1
    OnClick = CopyClick
  end
  object MainMenu1: TMainMenu
    object File1: TMenuItem
      Caption = '&File'
      object Exit1: TMenuItem
        Caption = 'E&xit'
        ShortCut = 16472
      end
    end
  end
end
)";

TEST(ClassRegistrationTest, AStoredLayoutBuildsTheWindow) {
  // Comes first because the registration below names TForm as the parent class.
  RegisterFormClasses();
  // The names must match the layout text exactly; each Method ties a name to a member function
  // with the event's signature.
  ComponentClasses()
      .Register<TFCopy>("TFCopy", "TForm")
      .Method<TNotifyEvent>("CopyClick", &TFCopy::CopyClick)
      .Method<TNotifyEvent>("FormActivate", &TFCopy::FormActivate);
  auto* form = CreateForm<TFCopy>();
  BuildResult result = BuildComponents(*form, ParseComponentText(kLayout));
  // The message is evaluated only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(result.warnings.empty()) << result.warnings.front();

  EXPECT_EQ(form->Caption(), "Sounds Copy / Swap");
  EXPECT_EQ(form->BorderStyle(), bsDialog);
  // The stored 132 is the outer height; the client area comes to 88.
  EXPECT_EQ(form->ClientHeight(), 132 - 8 - 18 - 18);
  EXPECT_TRUE(form->KeyPreview());
  EXPECT_FALSE(form->Visible()) << "a stored Visible shows nothing";
  auto* panel = dynamic_cast<TPanel*>(form->FindComponent("Panel1"));
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->Parent(), form);
  // A rectangle holds edges, not sizes: 5 + 90 gives 95 and 8 + 20 gives 28.
  EXPECT_EQ(panel->BoundsRect(), (TRect{5, 8, 95, 28}));
  EXPECT_EQ(panel->BevelInner(), bvLowered);
  EXPECT_EQ(panel->Color(), clTeal);
  EXPECT_EQ(panel->DragMode(), dmAutomatic);
  EXPECT_EQ(panel->Font().Color(), clWhite);
  EXPECT_TRUE(panel->Font().Style().Contains(fsBold));
  // Found through the form although it sits inside the panel: nesting sets the parent, while the
  // form can look up components at any depth.
  auto* label = dynamic_cast<TLabel*>(form->FindComponent("Label1"));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->Parent(), panel);
  // The label stores no font of its own, so the bold style can only come from the panel.
  EXPECT_TRUE(label->Font().Style().Contains(fsBold)) << "ParentFont";
  auto* combo = dynamic_cast<TComboBox*>(form->FindComponent("Combo"));
  ASSERT_NE(combo, nullptr);
  EXPECT_EQ(label->FocusControl(), combo);
  EXPECT_EQ(combo->Items().Count(), 2);
  EXPECT_EQ(form->Menu(), form->FindComponent("MainMenu1"));
  // The path runs from the menu through File1 to Exit1, and the caption keeps its & mark.
  EXPECT_EQ(form->Menu()->Items().Items(0)->Items(0)->Caption(), "E&xit");

  // Set before ShowModal, which runs it in place of a user. Show brings FormActivate; Return in
  // the combo box then reaches the default button, whose ModalResult of 1 ends the run as mrOk.
  Services().modal->OnModal([](TForm& f) {
    f.Show();
    Key(*dynamic_cast<TControl*>(f.FindComponent("Combo")), Qt::Key_Return);
  });
  EXPECT_EQ(form->ShowModal(), mrOk);
  // The click handler has run by the time ShowModal returns, and each handler ran once.
  EXPECT_EQ(form->log, (std::vector<std::string>{"FormActivate", "CopyClick"}));
}

}  // namespace
