#include "edition/editor/edition_classes.h"

#include <array>
#include <string_view>

#include "app/controls/register_general_controls.h"
#include "edition/controls/TMYBOX.h"
#include "edition/controls/TMYBUTTON.h"
#include "edition/controls/TMYCOMBO.h"
#include "edition/controls/TMYCOMBOINC.h"
#include "edition/controls/TMYEDIT.h"
#include "edition/controls/TMYGAUGE.h"
#include "edition/controls/TMYGROUP.h"
#include "edition/controls/TMYMIDIBTN.h"
#include "edition/controls/TMYMIXER.h"
#include "edition/controls/TMYNAVIGATOR.h"
#include "edition/controls/TMYNUMEDIT.h"
#include "edition/controls/TMYNUMLB.h"
#include "edition/controls/TMYONOFF.h"
#include "edition/controls/TMYSCROLL.h"
#include "edition/controls/TMYSPIN.h"
#include "edition/controls/TMYVCOND.h"
#include "edition/editor/TFEditor.h"
#include "edition/editor/editor_window_actions.h"
#include "edition/envelope/TMYENV.h"
#include "midi/output/midi_output_class.h"
#include "platform/classlib/base/application.h"
#include "platform/classlib/controls/TGraphicControl.h"
#include "platform/classlib/controls/TShape.h"
#include "platform/classlib/forms/application_forms.h"
#include "platform/classlib/forms/class_registration.h"

namespace {

constexpr std::array<std::string_view, 2> kScrollKindNames{"sbHorizontal", "sbVertical"};
constexpr std::array<std::string_view, 5> kGaugeKindNames{"gkText", "gkHorizontalBar", "gkVerticalBar",
                                                          "gkPie", "gkNeedle"};
constexpr std::array<std::string_view, 6> kShapeTypeNames{"stRectangle",   "stSquare",  "stRoundRect",
                                                          "stRoundSquare", "stEllipse", "stCircle"};
constexpr std::array<std::string_view, 2> kFaderKindNames{"ckHorizontal", "ckVertical"};

// The kinds whose bases keep their mouse events to themselves publish them again, so that a layout
// can name the window's handlers for them.
template <class C>
ClassRegistration<C>& MouseEvents(ClassRegistration<C>& r) {
  return r.template Event<TMouseEvent>("OnMouseDown", &TControl::OnMouseDown)
      .template Event<TMouseMoveEvent>("OnMouseMove", &TControl::OnMouseMove)
      .template Event<TMouseEvent>("OnMouseUp", &TControl::OnMouseUp);
}

template <class C>
ClassRegistration<C> Registered(ClassRegistry& registry, std::string name, std::string base) {
  return registry.Register<C>(std::move(name), std::move(base));
}

void RegisterText(ClassRegistry& registry) {
  Registered<TMYEDIT>(registry, "TMYEDIT", "TEdit")
      .Integer("start", &TMYEDIT::start)
      .Integer("Length", &TMYEDIT::Length)
      .Boolean("pReadOnly", &TMYEDIT::pReadOnly)
      .Boolean("IsPseudo", &TMYEDIT::IsPseudo);
}

void RegisterSpinAndLabel(ClassRegistry& registry) {
  auto spin = Registered<TMYSPIN>(registry, "TMYSPIN", "TSpinButton");
  spin.Integer("Lsb", &TMYSPIN::Lsb)
      .Event<TNotifyEvent>("OnChange", &TMYSPIN::OnChange)
      .Event<TNotifyEvent>("OnDblClick", &TControl::OnDblClick);
  MouseEvents(spin);
  Registered<TMYLABEL2>(registry, "TMYLABEL2", "TLabel");
}

void RegisterEnvelope(ClassRegistry& registry) {
  auto r = Registered<TMYENV>(registry, "TMYENV", "TPanel");
  for (int point = 1; point <= 6; ++point) {
    const std::string n = std::to_string(point);
    r.Integer("xLsb" + n, [point](TMYENV& e, std::int32_t v) {
       e.SetXLsb(point, v);
     }).Integer("yLsb" + n, [point](TMYENV& e, std::int32_t v) { e.SetYLsb(point, v); });
  }
  r.Enum("PntType", &TMYENV::PntType, kShapeTypeNames, stCircle)
      .NoDefault()
      .Color("PntColor", &TMYENV::PntColor)
      .Boolean("WithHint", &TMYENV::WithHint)
      .Event<TNOTIFYINDEX>("OnOneChange", &TMYENV::OnOneChange)
      .Event<TNotifyEvent>("OnChange", &TMYENV::OnChange)
      .Boolean("ReadOnly", &TMYENV::SetReadOnly)
      .Custom("Nbp",
              [](TMYENV& e, const PropertyValue& v, LoadContext& ctx) {
                const LayoutValue count = NbpFromLayout(registry_detail::RequireInteger(v, ctx));
                if (count.Warning) ctx.Warn(*count.Warning);
                e.SetNbp(count.Value);
              })
      .Integer("ScaleX", &TMYENV::ScaleX)
      .Integer("ScaleY", &TMYENV::ScaleY)
      .Object("MyPen", [](TMYENV& e) -> TPen& { return e.MyPen(); });
  for (int point = 1; point <= 6; ++point) {
    const std::string n = std::to_string(point);
    const auto pointType = [point](bool x) {
      return [point, x](TMYENV& e, const PropertyValue& v, LoadContext& ctx) {
        const LayoutValue type = PointTypeFromLayout(registry_detail::RequireInteger(v, ctx));
        if (type.Warning) ctx.Warn(*type.Warning);
        x ? e.SetXPointType(point, type.Value) : e.SetYPointType(point, type.Value);
      };
    };
    r.Custom("xPointType" + n, pointType(true)).Custom("yPointType" + n, pointType(false));
  }
}

void RegisterBars(ClassRegistry& registry) {
  auto scroll = Registered<TMYSCROLL>(registry, "TMYSCROLL", "TScrollBar");
  scroll.Integer("Lsb", &TMYSCROLL::Lsb)
      .Enum("pType", &TScrollBar::SetKind, kScrollKindNames, sbHorizontal)
      .NoDefault();
  MouseEvents(scroll);
  Registered<TMYONOFF>(registry, "TMYONOFF", "TStereoButton")
      .Integer("Lsb", &TMYONOFF::Lsb)
      .Integer("ValOn", &TMYONOFF::SetValOn)
      .Integer("ValOff", &TMYONOFF::SetValOff)
      .Event<TNotifyEvent>("OnChange", &TMYONOFF::OnChange)
      .String("CaptionOn", &TStereoButton::SetCaptionOn)
      .String("CaptionOff", &TStereoButton::SetCaptionOff);
}

void RegisterNumbers(ClassRegistry& registry) {
  Registered<TMYNUMEDIT>(registry, "TMYNUMEDIT", "TNumEdit")
      .Integer("Lsb", &TMYNUMEDIT::Lsb)
      .Integer("Min", &TMYNUMEDIT::Min)
      .Integer("Max", &TMYNUMEDIT::Max)
      .Boolean("pReadOnly", &TMYNUMEDIT::pReadOnly)
      .Boolean("IncOnClick", &TMYNUMEDIT::IncOnClick)
      .Integer("Step", &TMYNUMEDIT::Step)
      .Method<TNotifyEvent>("FieldEnter", &TMYNUMEDIT::FieldEnter)
      .Method<TNotifyEvent>("FieldExit", &TMYNUMEDIT::FieldExit);
}

void RegisterGauge(ClassRegistry& registry) {
  auto gauge = Registered<TMYGAUGE>(registry, "TMYGAUGE", "TGauge");
  gauge.Integer("Lsb", &TMYGAUGE::Lsb)
      .Boolean("IncOnClick", &TMYGAUGE::IncOnClick)
      .Integer("Step", &TMYGAUGE::Step)
      .Event<TNotifyEvent>("OnChange", &TMYGAUGE::OnChange)
      .Boolean("pValue", &TGauge::SetShowText)
      .Enum("pType", &TGauge::SetKind, kGaugeKindNames, gkHorizontalBar)
      .NoDefault();
  MouseEvents(gauge);
}

void RegisterChoices(ClassRegistry& registry) {
  auto navigator = Registered<TMYNAVIGATOR>(registry, "TMYNAVIGATOR", "TComboBox");
  navigator.Integer("NavType", &TMYNAVIGATOR::NavType);
  MouseEvents(navigator);
  auto combo = Registered<TMYCOMBO>(registry, "TMYCOMBO", "TComboBox");
  combo.Integer("Lsb", &TMYCOMBO::Lsb);
  MouseEvents(combo);
}

void RegisterComboInc(ClassRegistry& registry) {
  auto combo = Registered<TMYCOMBOINC>(registry, "TMYCOMBOINC", "TComboBox");
  combo.Integer("OffsetInc", &TMYCOMBOINC::OffsetInc).Boolean("WithIsolated", &TMYCOMBOINC::WithIsolated);
  MouseEvents(combo);
}

using TNameFunction = TEvent<void(const std::string&)>;
using TCoordinateFunction = TEvent<void(const TControl&, int)>;

// The window's published methods, in declared order: the events a layout binds by name.
void RegisterEditionWindow(ClassRegistry& registry) {
  Registered<TFEditor>(registry, "TFEditor", "TForm")
      .Method<TNameFunction>("NewName", &TFEditor::NewName)
      .Method<TNameFunction>("NameExists", &TFEditor::NameExists)
      .Method<TMouseEvent>("Feditormousedown", &TFEditor::Feditormousedown)
      .Method<TMouseMoveEvent>("feditormousemove", &TFEditor::feditormousemove)
      .Method<TMouseEvent>("feditormouseup", &TFEditor::feditormouseup)
      .Method<TNotifyEvent>("FEditorDblClick", &TFEditor::FEditorDblClick)
      .Method<TCoordinateFunction>("Xclient", &TFEditor::Xclient)
      .Method<TCoordinateFunction>("Yclient", &TFEditor::Yclient)
      .Method<TNotifyEvent>("Control_Move", &TFEditor::Control_Move)
      .Method<TNotifyEvent>("Control_Width", &TFEditor::Control_Width)
      .Method<TNotifyEvent>("Control_Height", &TFEditor::Control_Height)
      .Method<TNotifyEvent>("RectPaint", &TFEditor::RectPaint)
      .Method<TCloseEvent>("FormClose", &TFEditor::FormClose)
      .Method<TKeyEvent>("FormKeyDown", &TFEditor::FormKeyDown)
      .Method<TNotifyEvent>("FormCreate", &TFEditor::FormCreate)
      .Method<TNotifyEvent>("FormDblClick", &TFEditor::FormDblClick)
      .Method<TNotifyEvent>("FormDestroy", &TFEditor::FormDestroy)
      .Method<TNotifyEvent>("FormDeactivate", &TFEditor::FormDeactivate)
      .Method<TMouseEvent>("FormMouseDown", &TFEditor::FormMouseDown)
      .Method<TNotifyEvent>("FormActivate", &TFEditor::FormActivate);
}

void RegisterFaderBank(ClassRegistry& registry) {
  registry.Register<TCUR>("TCUR", "TPanel")
      .Enum("Kind", &TCUR::SetKind, kFaderKindNames, ckHorizontal)
      .Event<TNotifyEvent>("OnChange", &TCUR::OnChange);
  registry.Register<TMIXER>("TMIXER", "TPanel")
      .Event<TNOTIFYINDEX>("OnOneChange", &TMIXER::OnOneChange)
      .Event<TNotifyEvent>("OnChange", &TMIXER::OnChange)
      .Boolean("WithMaster", &TMIXER::SetWithMaster)
      .Integer("NumOfScroll", &TMIXER::SetNumOfScroll)
      .Enum("Kind", &TMIXER::SetKind, kFaderKindNames, ckHorizontal)
      .NoDefault()
      .Boolean("WithMinMax", &TMIXER::WithMinMax);
}

void RegisterMixer(ClassRegistry& registry) {
  auto mixer = Registered<TMYMIXER>(registry, "TMYMIXER", "TMIXER");
  for (int i = 0; i < TMYMIXER::kFaders; ++i) {
    const std::string n = std::to_string(i);
    const auto at = static_cast<std::size_t>(i);
    mixer.Integer("Lsb" + n, [at](TMYMIXER& m, std::int32_t v) { m.Lsb[at] = v; })
        .Integer("Min" + n, [at](TMYMIXER& m, std::int32_t v) { m.Min[at] = v; })
        .Integer("Max" + n, [at](TMYMIXER& m, std::int32_t v) { m.Max[at] = v; });
  }
  MouseEvents(mixer);
}

// Buttons, links, conditions, containers and decorations.
void RegisterButtonsAndConditions(ClassRegistry& registry) {
  Registered<TMYBUTTON>(registry, "TMYBUTTON", "TSpeedButton")
      .Integer("Kind", &TMYBUTTON::SetKind)
      .Boolean("WithBitmap", &TMYBUTTON::SetWithBitmap);
  Registered<TMYMIDIBTN>(registry, "TMYMIDIBTN", "TMYBUTTON").String("MIDImsg", &TMYMIDIBTN::MIDImsg);
  Registered<TMYVCOND>(registry, "TMYVCOND", "TPaintBox")
      .Integer("Lsb", &TMYVCOND::SetLsb)
      .Integer("Val1", &TMYVCOND::Val1)
      .Integer("Val2", &TMYVCOND::Val2)
      .String("CtlName", &TMYVCOND::SetCtlName)
      .Integer("SavLeft", &TMYVCOND::SavLeft)
      .Integer("SavTop", &TMYVCOND::SavTop);
  Registered<TMYGROUP>(registry, "TMYGROUP", "TGroupBox").Boolean("WithInc", &TMYGROUP::SetWithInc);
  Registered<TMYBOX>(registry, "TMYBOX", "TShape");
  Registered<TMYBITMAP>(registry, "TMYBITMAP", "TImage");
  SetEditionWindowActions(std::make_unique<TFEditorActions>());
}

}  // namespace

void RegisterEditionClasses(ClassRegistry& registry) {
  RegisterFormClasses();
  RegisterGeneralControls(registry);
  // The two-state button's base is registered on TGraphicControl, which the class library does
  // not list: without it the button would miss its place, size and caption.
  if (!registry.FindClass("TGraphicControl"))
    registry.Register<TGraphicControl>("TGraphicControl", "TControl");
  RegisterFaderBank(registry);  // the bases of the fader bank the layouts hold
  // In the order the layouts' classes are known: TSpinButton, TSpinEdit, TTimerSpeedButton and
  // TSpeedButton are the general controls' and the class library's as registered above.
  RegisterText(registry);
  RegisterSpinAndLabel(registry);
  RegisterEnvelope(registry);
  RegisterBars(registry);
  RegisterNumbers(registry);
  RegisterGauge(registry);
  RegisterChoices(registry);
  RegisterEditionWindow(registry);
  RegisterMidiOutputClass();
  RegisterMixer(registry);
  RegisterComboInc(registry);
  Registered<TMYNUMLB>(registry, "TMYNUMLB", "TLabel").Integer("Lsb", &TMYNUMLB::Lsb);
  RegisterButtonsAndConditions(registry);
}

BuiltEditionWindow BuildEditionWindow(const EditionLayout& layout, TSET& bankType) {
  auto* window = MakeForm<TFEditor>(*Application);
  BuiltEditionWindow built;
  try {
    built.Warnings = LoadEditionWindow(layout, *window);
  } catch (...) {
    Application->RemoveComponent(window).reset();
    throw;
  }
  window->BankType = &bankType;
  built.Window = window;
  return built;
}

void InstallEditionWindowFactory() {
  SetEditionWindowFactory(BuildEditionWindow);
}
