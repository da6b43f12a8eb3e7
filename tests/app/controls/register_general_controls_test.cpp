// The general controls built from a stored layout: their own published properties, declared
// defaults, and what a stream sets through them.
#include "app/controls/register_general_controls.h"

#include <gtest/gtest.h>

#include "app/controls/TCombobox2.h"
#include "app/controls/THexaEdit.h"
#include "app/controls/TNumEdit.h"
#include "app/controls/TSpinEdit.h"
#include "app/controls/TStereoButton.h"
#include "platform/classlib/forms/application_forms.h"
#include "platform/classlib/streaming/builder.h"
#include "platform/classlib/streaming/component_text_reader.h"
#include "widget_test_support.h"

namespace {

// The form offers a handler that a layout can name. It records each sender, so a test can tell
// both that the event was connected and which object raised it.
class TLayoutForm : public TForm {
 public:
  using TForm::TForm;
  std::string ClassName() const override { return "TLayoutForm"; }
  void UpClicked(TObject* sender) { upClicks.push_back(sender); }
  std::vector<TObject*> upClicks;
};

// A registry with the general controls over stand-ins for the class library's bases, which need
// only their geometry here.
struct LayoutRegistry {
  // Each test fills its own registry, so the results do not depend on what the program-wide one
  // holds.
  ClassRegistry registry;
  // The bases are registered before RegisterGeneralControls adds the classes that build on them.
  // Only TControl gets properties here, and the derived classes reach Left, Top, Width and Height
  // through the base names given as the second argument.
  LayoutRegistry() {
    registry.Register<TControl>("TControl", "TComponent")
        .Integer("Left", &TControl::SetLeft)
        .Integer("Top", &TControl::SetTop)
        .Integer("Width", &TControl::SetWidth)
        .Integer("Height", &TControl::SetHeight);
    registry.Register<TWinControl>("TWinControl", "TControl");
    registry.Register<TGraphicControl>("TGraphicControl", "TControl");
    registry.Register<TEdit>("TEdit", "TWinControl");
    registry.Register<TSpeedButton>("TSpeedButton", "TGraphicControl");
    registry.Register<TComboBox>("TComboBox", "TWinControl");
    registry.Register<TListBox>("TListBox", "TWinControl");
    // This ties the text UpClicked to the member function, which is how the layout line OnUpClick
    // = UpClicked finds its target.
    registry.Register<TLayoutForm>("TLayoutForm", "TWinControl")
        .Method<TNotifyEvent>("UpClicked", &TLayoutForm::UpClicked);
    RegisterGeneralControls(registry);
  }
  // Parses the text and builds its components into the given form. The options point at this
  // object's registry, so the LayoutRegistry must outlive the call.
  BuildResult Build(TForm& form, const char* text) {
    BuildOptions options;
    options.registry = &registry;
    // A child that is no TControl is left without a visual parent. For a control, a parent that is
    // no TWinControl turns into a null pointer in the cast.
    options.setParent = [](TComponent& child, TComponent& parent) {
      if (auto* control = dynamic_cast<TControl*>(&child))
        control->SetParent(dynamic_cast<TWinControl*>(&parent));
    };
    return BuildComponents(form, ParseComponentText(text), options);
  }
};

// The result is null when the named component has another type, so a wrong class in the layout
// shows up as a null pointer.
template <class T>
T* Find(TForm& form, const char* name) {
  return dynamic_cast<T*>(form.FindComponent(name));
}

// An empty optional means that the property declares no default, which differs from declaring zero
// or False. Of the properties listed, only Increment and EditorEnabled declare one.
TEST(RegisterGeneralControlsTest, DeclaredDefaults) {
  LayoutRegistry r;
  struct Case {
    const char* className;
    const char* property;
    std::optional<PropertyValue> defaultValue;
  } cases[] = {
      {"THexaEdit", "Witha", std::nullopt},
      {"THexaEdit", "Withn", std::nullopt},
      {"TNumEdit", "WithSign", std::nullopt},
      {"TSpinEdit", "MinValue", std::nullopt},
      {"TSpinEdit", "MaxValue", std::nullopt},
      {"TSpinEdit", "Increment", IntegerValue(1)},
      {"TSpinEdit", "EditorEnabled", BooleanValue(true)},
      {"TSpinEdit", "Value", std::nullopt},
      {"TStereoButton", "OnColor", std::nullopt},
      {"TStereoButton", "OffColor", std::nullopt},
      {"TStereoButton", "IsOn", std::nullopt},
      {"TStereoButton", "CaptionOn", std::nullopt},
      {"TStereoButton", "CaptionOff", std::nullopt},
      {"TSpinButton", "FocusControl", std::nullopt},
      {"TSpinButton", "OnUpClick", std::nullopt},
      {"TSpinButton", "OnDownClick", std::nullopt},
      {"TSpinButton", "UpGlyph.Data", std::nullopt},
  };
  for (const Case& c : cases) {
    const ClassInfo* info = r.registry.FindClass(c.className);
    // These are ASSERTs, not EXPECTs, because the following lines dereference the pointer.
    ASSERT_NE(info, nullptr) << c.className;
    const PropertyInfo* property = r.registry.FindProperty(*info, c.property);
    ASSERT_NE(property, nullptr) << c.className << "." << c.property;
    EXPECT_EQ(property->defaultValue, c.defaultValue) << c.className << "." << c.property;
  }
  for (const char* name : {"TTimerSpeedButton", "TCombobox2", "TListbox2"})
    EXPECT_NE(r.registry.FindClass(name), nullptr) << name;
  EXPECT_EQ(r.registry.BaseOf(*r.registry.FindClass("TListbox2"))->name, "TListBox");
}

// Follows one layout from text to live controls. It covers plain values, a reference to another
// component by name (FocusControl = Spin) and an event bound to a form method.
TEST(RegisterGeneralControlsTest, ALayoutSetsEveryOwnProperty) {
  LayoutRegistry r;
  auto* form = CreateForm<TLayoutForm>();
  BuildResult result = r.Build(*form, R"(object Form1: TLayoutForm
  object Hexa: THexaEdit
    Witha = True
    Withl = False
    Withd = True
    Withc = False
    Withk = True
    Withn = True
  end
  object Num: TNumEdit
    WithSign = True
  end
  object Spin: TSpinEdit
    EditorEnabled = False
    Increment = 5
    MaxValue = 10
    MinValue = 1
    Value = 15
  end
  object Arrows: TSpinButton
    Kind = spkHorizontal
    Width = 40
    Height = 10
    FocusControl = Spin
    OnUpClick = UpClicked
  end
  object Stereo: TStereoButton
    OnColor = clRed
    OffColor = 65535
    IsOn = True
    CaptionOn = 'ON'
    CaptionOff = 'OFF'
  end
  object Combo: TCombobox2
  end
  object List: TListbox2
  end
  object Arrow: TTimerSpeedButton
  end
end
)");
  // The message after the check is evaluated only when the check fails, so front() is not called
  // on an empty list.
  EXPECT_TRUE(result.warnings.empty()) << result.warnings.front();
  auto* hexa = Find<THexaEdit>(*form, "Hexa");
  ASSERT_NE(hexa, nullptr);
  EXPECT_TRUE(hexa->Witha && !hexa->Withl && hexa->Withd && !hexa->Withc && hexa->Withk && hexa->Withn);
  EXPECT_TRUE(Find<TNumEdit>(*form, "Num")->WithSign);
  auto* spin = Find<TSpinEdit>(*form, "Spin");
  EXPECT_FALSE(spin->EditorEnabled());
  EXPECT_EQ(spin->Increment(), 5);
  // The layout's Value of 15 lies above its MaxValue of 10, so the edit ends up showing 10.
  EXPECT_EQ(spin->Text(), "10");
  auto* arrows = Find<TSpinButton>(*form, "Arrows");
  EXPECT_EQ(arrows->Kind(), spkHorizontal);
  EXPECT_EQ(arrows->Height(), 15);  // raised once the layout is read
  // The width of 40 is split at 20, and the second arrow starts one pixel earlier, at 19, so the
  // two share a column.
  EXPECT_EQ(arrows->DownArrow()->BoundsRect(), (TRect{19, 0, 40, 15}));
  EXPECT_EQ(arrows->FocusControl(), spin);
  // The click goes to the inner arrow, yet the recorded sender is the spin button that owns it.
  arrows->UpArrow()->Click();
  EXPECT_EQ(form->upClicks, (std::vector<TObject*>{arrows}));
  auto* stereo = Find<TStereoButton>(*form, "Stereo");
  EXPECT_EQ(stereo->OnColor(), clRed);
  // 65535 is 0x00FFFF. In the 0x00BBGGRR order of TColor that is full green and full red without
  // blue, which makes yellow.
  EXPECT_EQ(stereo->OffColor(), clYellow);
  EXPECT_TRUE(stereo->IsOn());
  EXPECT_EQ(stereo->CaptionOn(), "ON");
  EXPECT_EQ(stereo->CaptionOff(), "OFF");
  EXPECT_EQ(Find<TCombobox2>(*form, "Combo")->ClassName(), "TCombobox2");
  EXPECT_EQ(Find<TListbox2>(*form, "List")->ClassName(), "TListbox2");
  EXPECT_NE(Find<TTimerSpeedButton>(*form, "Arrow"), nullptr);
}

// Picture data that cannot be read must end the build with an exception; it is not collected among
// the warnings of the BuildResult.
TEST(RegisterGeneralControlsTest, BadGlyphDataIsAReadError) {
  LayoutRegistry r;
  auto* form = CreateForm<TLayoutForm>();
  const char* layout = R"(object Form1: TLayoutForm
  object Arrows: TSpinButton
    UpGlyph.Data = {
      10000000424D}
  end
end
)";
  EXPECT_THROW(r.Build(*form, layout), EReadError);
}

TEST(RegisterGeneralControlsTest, AnEmptyGlyphRestoresTheArrow) {
  LayoutRegistry r;
  auto* form = CreateForm<TLayoutForm>();
  r.Build(*form, R"(object Form1: TLayoutForm
  object Arrows: TSpinButton
    DownGlyph.Data = {
      00000000}
  end
end
)");
  // 9 is the width of the built-in arrow that a new spin button shows, so this data does not leave
  // the button with a blank picture.
  EXPECT_EQ(Find<TSpinButton>(*form, "Arrows")->DownGlyph().Width(), 9);
}

// The overload without an argument fills the registry returned by ComponentClasses(), which
// outlasts this test. The other tests here pass in a registry of their own.
TEST(RegisterGeneralControlsTest, TheProgramsRegistry) {
  RegisterGeneralControls();
  for (const char* name : {"THexaEdit", "TNumEdit", "TSpinButton", "TTimerSpeedButton", "TSpinEdit",
                           "TStereoButton", "TCombobox2", "TListbox2"})
    EXPECT_NE(ComponentClasses().FindClass(name), nullptr) << name;
}

}  // namespace
