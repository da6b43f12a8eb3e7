/*
 * Describes the general controls to a ClassRegistry: for each class its name, its base class name,
 * and the setters, members or events that stored properties go to. Most properties use setters, so
 * loading applies the same clamping, truncation and repainting as a call from code. Glyphs need
 * their own reader, ReadGlyphData, which turns binary data into a bitmap before calling the
 * setter.
 */
#include "app/controls/register_general_controls.h"

#include <array>
#include <string_view>

#include "app/controls/TCombobox2.h"
#include "app/controls/THexaEdit.h"
#include "app/controls/TNumEdit.h"
#include "app/controls/TSpinButton.h"
#include "app/controls/TSpinEdit.h"
#include "app/controls/TStereoButton.h"
#include "app/controls/TTimerSpeedButton.h"
#include "platform/classlib/graphics/graphics_errors.h"

namespace {

constexpr std::array<std::string_view, 2> kSpinKindNames{"spkVertical", "spkHorizontal"};

// A stored glyph (a byte count and a .bmp file); an empty one restores the default arrow.
template <void (TSpinButton::*SetGlyph)(const TBitmap*)>
void ReadGlyphData(TSpinButton& spin, const PropertyValue& value, LoadContext& context) {
  const std::vector<std::uint8_t>& data = registry_detail::RequireBinary(value, context);
  // The setter receives the address of this local bitmap, so it must be finished with it when it
  // returns; SetArrowGlyph assigns it to the arrow's glyph at once.
  TBitmap bitmap;
  try {
    bitmap.ReadData(data);
  } catch (const EInvalidGraphic& error) {
    // A malformed picture is reported through the load context with the graphic's own message,
    // rather than leaving as EInvalidGraphic.
    context.Invalid(error.what());
  }
  (spin.*SetGlyph)(bitmap.Empty() ? nullptr : &bitmap);
}

void RegisterEdits(ClassRegistry& registry) {
  registry.Register<THexaEdit>("THexaEdit", "TEdit")
      .Boolean("Witha", &THexaEdit::Witha)
      .Boolean("Withl", &THexaEdit::Withl)
      .Boolean("Withd", &THexaEdit::Withd)
      .Boolean("Withc", &THexaEdit::Withc)
      .Boolean("Withk", &THexaEdit::Withk)
      .Boolean("Withn", &THexaEdit::Withn);
  registry.Register<TNumEdit>("TNumEdit", "TEdit").Boolean("WithSign", &TNumEdit::WithSign);
  // The defaults 1 and true repeat the initial values of increment_ and editorEnabled_, and should
  // change together with them. SetValue clamps against the limits held at that moment: 200 becomes
  // 127 once the limits are 0 and 127, but stays 200 while both are still 0.
  registry.Register<TSpinEdit>("TSpinEdit", "TEdit")
      .Integer("MinValue", &TSpinEdit::SetMinValue)
      .Integer("MaxValue", &TSpinEdit::SetMaxValue)
      .Integer("Increment", &TSpinEdit::SetIncrement, 1)
      .Boolean("EditorEnabled", &TSpinEdit::SetEditorEnabled, true)
      .Integer("Value", &TSpinEdit::SetValue);
}

void RegisterButtons(ClassRegistry& registry) {
  // Both glyph properties share one reader; the setter given as template argument decides which
  // arrow gets the picture.
  registry.Register<TSpinButton>("TSpinButton", "TWinControl")
      .Enum("Kind", &TSpinButton::SetKind, kSpinKindNames, spkVertical)
      .Custom("UpGlyph.Data", &ReadGlyphData<&TSpinButton::SetUpGlyph>)
      .Custom("DownGlyph.Data", &ReadGlyphData<&TSpinButton::SetDownGlyph>)
      .Component<TWinControl>("FocusControl", &TSpinButton::SetFocusControl)
      .Event<TNotifyEvent>("OnUpClick", &TSpinButton::OnUpClick)
      .Event<TNotifyEvent>("OnDownClick", &TSpinButton::OnDownClick);
  registry.Register<TTimerSpeedButton>("TTimerSpeedButton", "TSpeedButton");
  // IsOn is loaded through SetIsOn rather than Click, so restoring a button that is on raises no
  // OnClick.
  registry.Register<TStereoButton>("TStereoButton", "TGraphicControl")
      .Color("OnColor", &TStereoButton::SetOnColor)
      .Color("OffColor", &TStereoButton::SetOffColor)
      .Boolean("IsOn", &TStereoButton::SetIsOn)
      .String("CaptionOn", &TStereoButton::SetCaptionOn)
      .String("CaptionOff", &TStereoButton::SetCaptionOff);
}

void RegisterLists(ClassRegistry& registry) {
  registry.Register<TCombobox2>("TCombobox2", "TComboBox");
  registry.Register<TListbox2>("TListbox2", "TListBox");
}

}  // namespace

// No class registered here names another of them as its base, so the three groups do not build on
// one another.
void RegisterGeneralControls(ClassRegistry& registry) {
  RegisterEdits(registry);
  RegisterButtons(registry);
  RegisterLists(registry);
}
