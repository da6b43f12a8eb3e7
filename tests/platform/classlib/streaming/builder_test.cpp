/*
 * Feeds hand-made stream trees to BuildComponents and checks what comes out: which values reach
 * which fields, in what order the setters run, and which problems end as warnings and which as
 * exceptions. The fixture registers the test classes in a registry of its own, TreeMaker supplies
 * records with offsets, and the builder fills the fixture's form. The expectations then read the
 * form, the BuildResult and gLog, where properties bound to a setter leave a line; those bound to
 * a field are checked by value alone. The last test uses the global registry and parent hook
 * instead, and so has to reset the hook itself.
 */
#include "platform/classlib/streaming/builder.h"

#include <gtest/gtest.h>

#include "platform/classlib/base/exceptions.h"
#include "platform/classlib/base/lists.h"

namespace {

// Every setter and Loaded writes here, so the tests see the order things happened in.
std::vector<std::string> gLog;

// Each enumeration is paired with a name table by position: the index of a name is its ordinal, so
// alTop at index 1 yields TAlign 1. Changing the order on one side alone would change what a
// stream identifier means.
enum TAlign { alNone, alTop, alBottom, alClient };
constexpr std::string_view kAlignNames[] = {"alNone", "alTop", "alBottom", "alClient"};
// Two enumerations that share an identifier with different ordinals.
enum TFrame { frNone, frCommon };
constexpr std::string_view kFrameNames[] = {"frNone", "frCommon"};
// The third identifier of this type is spelled frCommon in its table, so the same text must give 1
// for a TFrame and 2 for a TShade. A lookup that ignored the property's type could not satisfy
// both.
enum TShade { shFirst, shSecond, shCommon };
constexpr std::string_view kShadeNames[] = {"shFirst", "shSecond", "frCommon"};
// A table of its own in which a colour's name means something else.
constexpr IdentEntry kModeIdents[] = {{"mdPlain", 0}, {"clRed", 77}};
// The index here is a bit number in Style: fsBold sets bit 0 (value 1), fsItalic bit 1 (value 2),
// and both together give 3.
constexpr std::string_view kFontStyleNames[] = {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"};

using TKeyEvent = TEvent<void(TObject* Sender, int& Key)>;

// A persistent object that is not a component. It has no owner or component name, so its log line
// starts with a fixed "Font" and does not tell which control it belongs to.
class TTestFont : public TPersistent {
 public:
  std::string ClassName() const override { return "TTestFont"; }
  void SetName(const std::string& name) {
    Name = name;
    gLog.push_back("Font.Name=" + name);
  }
  std::string Name = "System";
  TColor Color = clBlack;
  std::uint32_t Style = 0;
};

// The main target of the tests. Left, Caption, Kind and FocusControl go through setters that log,
// which makes their order visible; the other properties are stored straight into fields and leave
// no trace in gLog.
class TTestControl : public TComponent {
 public:
  using TComponent::TComponent;
  std::string ClassName() const override { return "TTestControl"; }

  void SetLeft(std::int32_t left) {
    Left = left;
    gLog.push_back(Name() + ".Left=" + std::to_string(left));
  }
  void SetCaption(const std::string& caption) {
    Caption = caption;
    gLog.push_back(Name() + ".Caption=" + caption);
  }
  // Like a button's kind: it replaces the caption, so it must run where the stream puts it.
  void SetKind(std::int32_t kind) {
    // Because the caption is overwritten here, the final Caption reveals which came last: Caption
    // "first" then Kind 2 ends as "Kind2", while Kind 3 then Caption "last" ends as "last".
    Kind = kind;
    Caption = "Kind" + std::to_string(kind);
    gLog.push_back(Name() + ".Kind=" + std::to_string(kind));
  }
  void SetFocusControl(TTestControl* control) {
    FocusControl = control;
    // A null target is logged as "nil", since Name() must not be called through it.
    gLog.push_back(Name() + ".FocusControl=" + (control ? control->Name() : "nil"));
  }
  void Loaded() override {
    // Both snapshots are taken before the base class runs, so they hold the state in which the
    // builder handed the control over, whatever TComponent::Loaded does to the flags afterwards.
    LoadingAtLoaded = (ComponentState & csLoading) != 0;
    FocusAtLoaded = FocusControl;
    TComponent::Loaded();
    gLog.push_back("Loaded " + Name());
  }

  std::int32_t Left = 0, Kind = 0, Mode = 0;
  std::string Caption;
  bool Visible = true;
  TAlign Align = alNone;
  TFrame Frame = frNone;
  TShade Shade = shFirst;
  TColor Color = clBtnFace;
  TCursor Cursor = crDefault;
  double Ratio = 0;
  std::vector<std::uint8_t> Glyph;
  TTestFont Font;
  // Allocated together with the control, so a stream that names Items.Strings finds a list to
  // fill.
  std::unique_ptr<TStringList> Items = std::make_unique<TStringList>();
  TNotifyEvent OnClick;
  TKeyEvent OnKeyDown;
  TTestControl* FocusControl = nullptr;
  TComponent* Buddy = nullptr;
  // Filled by the fixture's setParent hook and not by a streamed property. It stays null if the
  // hook never runs for this control.
  TComponent* ParentSeen = nullptr;
  bool LoadingAtLoaded = false;
  TTestControl* FocusAtLoaded = nullptr;
};

class TTestPanel : public TTestControl {
 public:
  using TTestControl::TTestControl;
  std::string ClassName() const override { return "TTestPanel"; }
};

class TTestForm : public TTestControl {
 public:
  // The form has no owner, and it names itself because the name stored in a root record is not
  // applied. Log lines and warnings that start with "Form1" depend on this call.
  TTestForm() : TTestControl(nullptr) { SetName("Form1"); }
  std::string ClassName() const override { return "TTestForm"; }
  void OkClick(TObject* sender) { clicks.push_back(sender); }
  // Clearing the key shows that the argument travels by reference through the event: a caller that
  // passes 13 must see 0 afterwards.
  void FormKeyDown(TObject*, int& key) { key = 0; }
  std::vector<TObject*> clicks;
};

// Describes the test classes to a registry, each naming its parent class so that inherited
// properties can be found. "Glyph.Data" is registered as one dotted name, while "Font.Name" is
// reached through the Font object and the properties of TTestFont. Nothing here registers Tag or
// Items.Strings, which the first test still expects to be stored; they have to come from the
// streaming library itself.
void RegisterTestClasses(ClassRegistry& r) {
  r.Register<TTestFont>("TTestFont", "TPersistent")
      .String("Name", &TTestFont::SetName)
      .Color("Color", &TTestFont::Color, clWindowText)
      .Set("Style", &TTestFont::Style, kFontStyleNames);
  r.Register<TTestControl>("TTestControl", "TComponent")
      .Integer("Left", &TTestControl::SetLeft)
      .String("Caption", &TTestControl::SetCaption)
      .Integer("Kind", &TTestControl::SetKind, 0)
      .Boolean("Visible", &TTestControl::Visible, true)
      .Enum("Align", &TTestControl::Align, kAlignNames, alNone)
      .Enum("Frame", &TTestControl::Frame, kFrameNames, frNone)
      .Enum("Shade", &TTestControl::Shade, kShadeNames, shFirst)
      .Color("Color", &TTestControl::Color, clBtnFace)
      .Cursor("Cursor", &TTestControl::Cursor, crDefault)
      .Mapped("Mode", &TTestControl::Mode, kModeIdents, 0)
      .Float("Ratio", &TTestControl::Ratio)
      .Binary("Glyph.Data", &TTestControl::Glyph)
      .Object("Font", &TTestControl::Font)
      .Object("Items", &TTestControl::Items)
      .Event("OnClick", &TTestControl::OnClick)
      .Event<TKeyEvent>("OnKeyDown", [](TTestControl& c, const TKeyEvent& e) { c.OnKeyDown = e; })
      .Component<TTestControl>("FocusControl", &TTestControl::SetFocusControl)
      .Component("Buddy", &TTestControl::Buddy)
      .Ignore("PixelsPerInch");
  // Adds no properties of its own. The Cursor that the tests set on a panel is found only through
  // the parent class named here.
  r.Register<TTestPanel>("TTestPanel", "TTestControl");
  // Methods are published with their event type, so the builder can tell an unknown method name
  // from a known method of the wrong kind, as when FormKeyDown is given to OnClick.
  r.Register<TTestForm>("TTestForm", "TTestControl")
      .Method<TNotifyEvent>("OkClick", &TTestForm::OkClick)
      .Method<TKeyEvent>("FormKeyDown", &TTestForm::FormKeyDown);
}

// Builds stream trees by hand, with made-up offsets that grow in stream order.
class TreeMaker {
 public:
  // Arguments are evaluated before the body runs, so nested records and properties have taken
  // their offsets by the time the enclosing record takes its own. Tests should compare with the
  // stored offset of a record and not assume a number from its place in the tree.
  ComponentRecord Record(std::string className, std::string name, std::vector<PropertyRecord> properties,
                         std::vector<ComponentRecord> children = {}) {
    ComponentRecord r;
    r.className = std::move(className);
    r.name = std::move(name);
    r.properties = std::move(properties);
    r.children = std::move(children);
    r.offset = next_ += 10;
    return r;
  }
  // Shares the counter with Record, so no two records or properties from one maker get the same
  // offset. The first call yields 10, the second 20.
  PropertyRecord Prop(std::string name, PropertyValue value) {
    PropertyRecord p;
    p.name = std::move(name);
    p.value = std::move(value);
    p.offset = next_ += 10;
    return p;
  }

 private:
  std::size_t next_ = 0;
};

// Overrides the type that IntegerValue picked, so a test can ask for the one-byte form explicitly.
// The number itself is not checked against that range.
PropertyValue Int8(std::int32_t v) {
  PropertyValue p = IntegerValue(v);
  p.type = ValueType::Int8;
  return p;
}

// The ten bytes are an 80-bit float with the least significant byte first: eight bytes of
// mantissa, then two of sign and exponent.
PropertyValue Extended(std::array<std::uint8_t, 10> bytes) {
  PropertyValue p;
  p.type = ValueType::Extended;
  p.extended = bytes;
  return p;
}

PropertyValue Binary(std::vector<std::uint8_t> bytes) {
  PropertyValue p;
  p.type = ValueType::Binary;
  p.binary = std::move(bytes);
  return p;
}

// Members stay as text here. Turning them into bits is left to the builder, which allows a test to
// pass names that the property does not know.
PropertyValue Set(std::vector<std::string> members) {
  PropertyValue p;
  p.type = ValueType::Set;
  p.set = std::move(members);
  return p;
}

PropertyValue List(std::vector<PropertyValue> items) {
  PropertyValue p;
  p.type = ValueType::List;
  p.list = std::move(items);
  return p;
}

class BuilderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The log is a global and outlives each test, so lines from an earlier test would otherwise
    // break the exact comparisons.
    gLog.clear();
    RegisterTestClasses(registry);
    // The options keep a pointer, not a copy. Classes that a test registers later, before it
    // builds, are therefore seen as well.
    options.registry = &registry;
    options.setParent = [](TComponent& child, TComponent& parent) {
      // Only test controls have a place to remember their parent. Other components, such as the
      // plain one in the wrong-class test, are just logged.
      if (auto* control = dynamic_cast<TTestControl*>(&child)) control->ParentSeen = &parent;
      gLog.push_back("Parent " + parent.Name() + " (child named '" + child.Name() + "')");
    };
  }
  // Looking in the form is enough for a component at any depth, because the root owns all that is
  // built, including children of a panel.
  TTestControl& Child(const std::string& name) {
    auto* c = dynamic_cast<TTestControl*>(form.FindComponent(name));
    EXPECT_NE(c, nullptr) << name;
    return *c;
  }
  // Searches for a fragment, so tests can check the telling part of a warning without fixing its
  // whole wording.
  static bool Mentions(const std::vector<std::string>& warnings, const std::string& text) {
    for (const auto& w : warnings)
      if (w.find(text) != std::string::npos) return true;
    return false;
  }

  ClassRegistry registry;
  BuildOptions options;
  TreeMaker make;
  TTestForm form;
};

}  // namespace

// Covers one value of each kind in a single layout and expects no warnings at all. Identifiers
// with odd case (ALTOP, FSBOLD, okclick) check that case is ignored, and PixelsPerInch checks that
// an ignored property passes silently.
TEST_F(BuilderTest, BuildsNestedComponentsWithEveryValueType) {
  ComponentRecord layout = make.Record(
      "TTestForm", "IgnoredRootName",
      {make.Prop("Caption", StringValue("Editor")), make.Prop("Color", IdentValue("clWindow")),
       make.Prop("PixelsPerInch", IntegerValue(96))},
      {make.Record(
           "TTestControl", "Label1",
           {make.Prop("Left", Int8(-5)), make.Prop("Visible", BooleanValue(false)),
            make.Prop("Align", IdentValue("ALTOP")), make.Prop("Color", IntegerValue(0x00123456)),
            make.Prop("Cursor", IdentValue("crHourGlass")),
            make.Prop("Ratio", Extended({0, 0, 0, 0, 0, 0, 0, 0xA0, 0x00, 0x40})),
            make.Prop("Glyph.Data", Binary({0x42, 0x4D, 0x00})),
            make.Prop("Font.Name", StringValue("MS Sans Serif")),
            make.Prop("Font.Color", IdentValue("clRed")),
            make.Prop("Font.Style", Set({"fsItalic", "FSBOLD"})),
            make.Prop("Items.Strings", List({StringValue("one"), StringValue("Caf\xE9")})),
            make.Prop("OnClick", IdentValue("okclick")), make.Prop("OnKeyDown", IdentValue("FormKeyDown")),
            make.Prop("FocusControl", IdentValue("Edit1")), make.Prop("Tag", IntegerValue(-70000))}),
       make.Record("TTestPanel", "Panel1", {make.Prop("Cursor", IntegerValue(5))},
                   {make.Record("TTestControl", "Edit1", {make.Prop("Buddy", IdentValue("Panel1"))})})});

  BuildResult result = BuildComponents(form, layout, options);
  // The streamed part is evaluated only when the check fails, so front() is not reached on an
  // empty list.
  EXPECT_TRUE(result.warnings.empty()) << result.warnings.front();

  EXPECT_EQ(form.Name(), "Form1");  // the stored root name is ignored
  EXPECT_EQ(form.Caption, "Editor");
  EXPECT_EQ(form.Color, clWindow);
  ASSERT_EQ(result.created.size(), 3u);
  EXPECT_EQ(form.ComponentCount(), 3);  // everything is owned by the root, however nested

  TTestControl& label = Child("Label1");
  EXPECT_EQ(label.Owner(), &form);
  EXPECT_EQ(label.ParentSeen, &form);
  EXPECT_EQ(label.Left, -5);
  EXPECT_FALSE(label.Visible);
  EXPECT_EQ(label.Align, alTop);
  EXPECT_EQ(label.Color, 0x00123456);
  EXPECT_EQ(label.Cursor, crHourGlass);
  // The exponent bytes 0x00 0x40 read as 0x4000, or 16384; less the bias of 16383 that is 1. The
  // top mantissa byte 0xA0 stands for 1.25, and 1.25 times 2 is 2.5.
  EXPECT_DOUBLE_EQ(label.Ratio, 2.5);
  EXPECT_EQ(label.Glyph, (std::vector<std::uint8_t>{0x42, 0x4D, 0x00}));
  EXPECT_EQ(label.Font.Name, "MS Sans Serif");
  EXPECT_EQ(label.Font.Color, clRed);
  // The stream lists fsItalic before fsBold, yet the result is the same: bit 1 and bit 0 make 3.
  EXPECT_EQ(label.Font.Style, 0b11u);
  ASSERT_EQ(label.Items->Count(), 2);
  EXPECT_EQ(label.Items->Strings(1), "Caf\xE9");
  EXPECT_EQ(label.Tag, -70000);

  ASSERT_TRUE(label.OnClick);
  // The event reports the name as it was registered, not the "okclick" spelled in the stream.
  EXPECT_EQ(label.OnClick.MethodName(), "OkClick");
  label.OnClick(&label);
  EXPECT_EQ(form.clicks, (std::vector<TObject*>{&label}));
  int key = 13;
  label.OnKeyDown(&label, key);
  EXPECT_EQ(key, 0);

  TTestControl& panel = Child("Panel1");
  TTestControl& edit = Child("Edit1");
  // A cursor may be stored as a bare number as well as an identifier like crHourGlass.
  EXPECT_EQ(panel.Cursor, 5);
  EXPECT_EQ(edit.ParentSeen, &panel);
  EXPECT_EQ(edit.Owner(), &form);
  EXPECT_EQ(label.FocusControl, &edit);  // a reference forward in the stream
  EXPECT_EQ(edit.Buddy, &panel);
}

// Fixes the exact sequence per component: parent, then name, then properties. The empty name in
// each Parent line proves that the hook runs before the name is set, and the Loaded lines come
// only after the last component has its properties.
TEST_F(BuilderTest, AppliesParentNameThenPropertiesInStreamOrder) {
  ComponentRecord layout = make.Record(
      "TTestForm", "Form1", {},
      {make.Record("TTestControl", "Button1",
                   {make.Prop("Caption", StringValue("first")), make.Prop("Kind", IntegerValue(2)),
                    make.Prop("Left", IntegerValue(8)), make.Prop("Font.Name", StringValue("Arial"))}),
       make.Record("TTestControl", "Button2",
                   {make.Prop("Kind", IntegerValue(3)), make.Prop("Caption", StringValue("last"))})});
  BuildComponents(form, layout, options);
  EXPECT_EQ(gLog, (std::vector<std::string>{
                      "Parent Form1 (child named '')", "Button1.Caption=first", "Button1.Kind=2",
                      "Button1.Left=8", "Font.Name=Arial", "Parent Form1 (child named '')", "Button2.Kind=3",
                      "Button2.Caption=last", "Loaded Form1", "Loaded Button1", "Loaded Button2"}));
  EXPECT_EQ(Child("Button1").Caption, "Kind2");  // the kind came after the caption
  EXPECT_EQ(Child("Button2").Caption, "last");
}

// Gives the same few identifiers to properties of different types. Four of the eight are valid for
// their property; the other four must leave the default in place and add one warning each.
TEST_F(BuilderTest, ResolvesIdentifiersByThePropertysType) {
  ComponentRecord layout = make.Record(
      "TTestForm", "Form1", {},
      {make.Record("TTestControl", "A",
                   {make.Prop("Frame", IdentValue("frCommon")), make.Prop("Shade", IdentValue("frCommon")),
                    make.Prop("Align", IdentValue("clRed")), make.Prop("Color", IdentValue("clRed")),
                    make.Prop("Cursor", IdentValue("clRed")), make.Prop("Mode", IdentValue("CLRED")),
                    make.Prop("Buddy", IdentValue("OkClick")), make.Prop("OnClick", IdentValue("A"))})});
  BuildResult result = BuildComponents(form, layout, options);
  TTestControl& a = Child("A");
  EXPECT_EQ(a.Frame, frCommon);  // ordinal 1 of its enumeration
  EXPECT_EQ(a.Shade, shCommon);  // ordinal 2 of another
  EXPECT_EQ(a.Color, clRed);
  // The property's own table wins over the colour constant of the same name, and "CLRED" matches
  // it regardless of case.
  EXPECT_EQ(a.Mode, 77);
  EXPECT_EQ(a.Align, alNone);  // a colour name means nothing to an alignment
  EXPECT_EQ(a.Cursor, crDefault);
  EXPECT_EQ(a.Buddy, nullptr);  // a method name is no component
  EXPECT_FALSE(a.OnClick);      // and a component name no method
  EXPECT_EQ(result.warnings.size(), 4u);
  EXPECT_TRUE(Mentions(result.warnings, "A.Align at offset"));
  EXPECT_TRUE(Mentions(result.warnings, "A.Cursor at offset"));
  EXPECT_TRUE(Mentions(result.warnings, "unknown component OkClick"));
  EXPECT_TRUE(Mentions(result.warnings, "unknown method A"));
}

TEST_F(BuilderTest, SkipsUnknownNamesWithAWarning) {
  // Made ahead of the layout so that its offset can be compared with the text of the warning. As
  // the first record from this maker it gets offset 10.
  PropertyRecord unknown = make.Prop("Colour", IntegerValue(1));
  ComponentRecord layout = make.Record(
      "TTestForm", "Form1", {make.Prop("OnClick", IdentValue("NoSuchClick"))},
      {make.Record("TTestControl", "Label1",
                   {unknown, make.Prop("Font.Size", IntegerValue(8)),
                    make.Prop("OnClick", IdentValue("FormKeyDown")),  // a method of another kind
                    make.Prop("Font.Style", Set({"fsBold", "fsShadow"})),
                    make.Prop("FocusControl", IdentValue("Ghost")), make.Prop("Left", IntegerValue(3))})});
  BuildResult result = BuildComponents(form, layout, options);
  TTestControl& label = Child("Label1");
  EXPECT_EQ(label.Left, 3);  // reading went on
  // The unknown fsShadow is dropped alone; fsBold beside it still sets bit 0.
  EXPECT_EQ(label.Font.Style, 1u);
  EXPECT_FALSE(label.OnClick);
  EXPECT_EQ(label.FocusControl, nullptr);
  EXPECT_TRUE(Mentions(result.warnings,
                       "Label1.Colour at offset " + std::to_string(unknown.offset) + ": unknown property"));
  EXPECT_TRUE(Mentions(result.warnings, "Label1.Font.Size"));
  EXPECT_TRUE(Mentions(result.warnings, "Form1.OnClick"));
  EXPECT_TRUE(Mentions(result.warnings, "unknown method NoSuchClick"));
  EXPECT_TRUE(Mentions(result.warnings, "method FormKeyDown does not fit"));
  EXPECT_TRUE(Mentions(result.warnings, "unknown set member fsShadow"));
  EXPECT_TRUE(Mentions(result.warnings, "unknown component Ghost"));
  // Seven fragments are checked but six warnings expected, because "Form1.OnClick" and "unknown
  // method NoSuchClick" belong to the same one.
  EXPECT_EQ(result.warnings.size(), 6u);
}

TEST_F(BuilderTest, ComponentOfTheWrongClassIsNotAssigned) {
  ComponentRecord layout =
      make.Record("TTestForm", "Form1", {},
                  {make.Record("TTestControl", "Label1", {make.Prop("FocusControl", IdentValue("Plain1"))})});
  // Registers TComponent itself under a test name. Plain1 can then be created and found, but it is
  // not the TTestControl that FocusControl demands.
  registry.Register<TComponent>("TPlain", "TComponent");
  layout.children.push_back(make.Record("TPlain", "Plain1", {}));
  BuildResult result = BuildComponents(form, layout, options);
  EXPECT_EQ(Child("Label1").FocusControl, nullptr);
  EXPECT_TRUE(Mentions(result.warnings, "component Plain1 does not fit"));
}

// A missing class cannot be skipped like a missing property: it ends the build. Component A
// precedes the bad record, so the test can also see what state a half-finished build leaves
// behind.
TEST_F(BuilderTest, UnknownClassRaisesNamingClassAndOffset) {
  ComponentRecord bad = make.Record("TMissingThing", "X", {});
  ComponentRecord layout = make.Record("TTestForm", "Form1", {}, {make.Record("TTestControl", "A", {}), bad});
  try {
    BuildComponents(form, layout, options);
    // FAIL leaves the test at once, while an exception of another type would pass the handler and
    // be reported by the framework.
    FAIL() << "no exception";
  } catch (const EClassNotFound& e) {
    std::string m = e.what();
    EXPECT_NE(m.find("TMissingThing"), std::string::npos) << m;
    EXPECT_NE(m.find("offset " + std::to_string(bad.offset)), std::string::npos) << m;
  }
  EXPECT_THROW(BuildComponents(form, layout, options), EReadError);  // also a reading error
  // The loading flag must be gone after a failure too, from the root and from the components
  // already made.
  EXPECT_EQ(form.ComponentState & csLoading, 0u);
  auto* a = form.FindComponent("A");
  ASSERT_NE(a, nullptr);  // what was made stays with the root, which frees it
  EXPECT_EQ(a->ComponentState & csLoading, 0u);
}

// Unlike an unknown name, a known property with a value of the wrong kind is an error even without
// the strict option.
TEST_F(BuilderTest, ValueOfTheWrongTypeRaisesReadErrorWithOffset) {
  struct Case {
    const char* property;
    PropertyValue value;
  };
  // Nine cases have the wrong type somewhere, for Items.Strings inside the list. The Cursor case
  // differs: an integer is welcome there, as 5 is in the first test, but 40000 must be refused.
  const Case cases[] = {{"Left", StringValue("12")},         {"Visible", IntegerValue(1)},
                        {"Caption", IdentValue("Hello")},    {"Align", IntegerValue(1)},
                        {"Color", StringValue("clRed")},     {"Items.Strings", List({IntegerValue(1)})},
                        {"Glyph.Data", StringValue("BM")},   {"Cursor", IntegerValue(40000)},
                        {"OnClick", StringValue("OkClick")}, {"Font.Style", IdentValue("fsBold")}};
  for (const auto& c : cases) {
    // A fresh root per case, because a failed build leaves its components with the root and the
    // next case would meet the previous A.
    TTestForm root;
    PropertyRecord p = make.Prop(c.property, c.value);
    ComponentRecord layout = make.Record("TTestForm", "Form1", {}, {make.Record("TTestControl", "A", {p})});
    try {
      BuildComponents(root, layout, options);
      ADD_FAILURE() << c.property << ": no exception";
    } catch (const EReadError& e) {
      std::string m = e.what();
      // The message must carry the full dotted property name and the offset of the property, also
      // when the fault lies in a list item.
      EXPECT_NE(m.find("A." + std::string(c.property) + " at offset " + std::to_string(p.offset)),
                std::string::npos)
          << m;
    }
  }
}

// The same kind of unknown property that gives a warning by default must stop the build here.
TEST_F(BuilderTest, StrictOptionTurnsUnknownNamesIntoErrors) {
  options.unknownNamesAreErrors = true;
  ComponentRecord layout = make.Record(
      "TTestForm", "Form1", {}, {make.Record("TTestControl", "A", {make.Prop("Colour", IntegerValue(1))})});
  EXPECT_THROW(BuildComponents(form, layout, options), EReadError);
}

TEST_F(BuilderTest, LoadedRunsOnceEachAfterReferencesAreFixed) {
  ComponentRecord layout =
      make.Record("TTestForm", "Form1", {},
                  {make.Record("TTestControl", "First", {make.Prop("FocusControl", IdentValue("Third"))}),
                   make.Record("TTestPanel", "Second", {}, {make.Record("TTestControl", "Third", {})})});
  BuildResult result = BuildComponents(form, layout, options);
  std::vector<std::string> loaded;
  // Keeps lines that begin with "Loaded" or mention FocusControl; the Parent lines are of no
  // interest here.
  for (const auto& line : gLog)
    if (line.rfind("Loaded", 0) == 0 || line.find("FocusControl") != std::string::npos)
      loaded.push_back(line);
  // First refers to a control created later and nested in another branch, so the reference can be
  // set only once Third exists. It must still come before the first Loaded, and Loaded then visits
  // the root followed by the components in creation order.
  EXPECT_EQ(loaded, (std::vector<std::string>{"First.FocusControl=Third", "Loaded Form1", "Loaded First",
                                              "Loaded Second", "Loaded Third"}));
  TTestControl& first = Child("First");
  EXPECT_TRUE(first.LoadingAtLoaded);  // csLoading lasts until Loaded
  EXPECT_EQ(first.FocusAtLoaded, &Child("Third"));
  for (TComponent* c : result.created) EXPECT_EQ(c->ComponentState & csLoading, 0u);
  EXPECT_EQ(form.ComponentState & csLoading, 0u);
}

TEST_F(BuilderTest, NestingDeeperThanTheLimitRaisesReadError) {
  ComponentRecord deepest = make.Record("TTestPanel", "P", {});
  // Each round wraps a copy of the tree so far in one more panel, which gives 301 nested panels
  // under the form. The test needs the builder's limit to stay below that depth.
  for (int i = 0; i < 300; ++i) deepest = make.Record("TTestPanel", "P", {}, {deepest});
  ComponentRecord layout = make.Record("TTestForm", "Form1", {}, {deepest});
  EXPECT_THROW(BuildComponents(form, layout, options), EReadError);
}

TEST(BuildComponents, UsesTheInstalledParentHookAndGlobalRegistry) {
  class TGlobalThing : public TComponent {
   public:
    using TComponent::TComponent;
    std::string ClassName() const override { return "TGlobalThing"; }
  };
  // This goes into the global registry, which is the one used when BuildComponents is called
  // without options.
  RegisterClass<TGlobalThing>("TGlobalThing", "TComponent");
  std::vector<std::string> parents;
  SetParentHook(
      [&](TComponent& child, TComponent& parent) { parents.push_back(child.Name() + "<" + parent.Name()); });
  TGlobalThing root(nullptr);
  root.SetName("Root");
  ComponentRecord child;
  // Spelled in lower case to check that class names are matched without regard to case.
  child.className = "tglobalthing";
  child.name = "Child";
  ComponentRecord layout;
  layout.className = "TGlobalThing";
  layout.children = {child};
  BuildComponents(root, layout);
  // The hook captures the local vector by reference, so it has to be removed before that vector
  // goes out of scope.
  SetParentHook(nullptr);
  EXPECT_EQ(parents, (std::vector<std::string>{"<Root"}));  // the parent comes before the name
  EXPECT_NE(root.FindComponent("child"), nullptr);
}
