#include "platform/classlib/streaming/registry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/classlib/base/lists.h"

namespace {

class TSmallFont : public TPersistent {
 public:
  std::string ClassName() const override { return "TSmallFont"; }
  std::string Name;
};

class TBaseThing : public TComponent {
 public:
  using TComponent::TComponent;
  std::string ClassName() const override { return "TBaseThing"; }
  std::int32_t Width = 0;
  std::string Caption;
  TSmallFont Font;
};

class TDerivedThing : public TBaseThing {
 public:
  using TBaseThing::TBaseThing;
  std::string ClassName() const override { return "TDerivedThing"; }
  void SetWidth(std::int32_t w) { Width = w * 10; }  // republished with its own writer
};

class TNoOwnerConstructor : public TComponent {
 public:
  TNoOwnerConstructor(TComponent* owner, int) : TComponent(owner) {}
};

void RegisterThings(ClassRegistry& r) {
  r.Register<TSmallFont>("TSmallFont", "TPersistent").String("Name", &TSmallFont::Name);
  r.Register<TBaseThing>("TBaseThing", "TComponent")
      .Integer("Width", &TBaseThing::Width, 64)
      .String("Caption", &TBaseThing::Caption)
      .Object("Font", &TBaseThing::Font);
  r.Register<TDerivedThing>("TDerivedThing", "TBaseThing").Integer("Width", &TDerivedThing::SetWidth);
}

}  // namespace

TEST(ClassRegistry, FindsClassesIgnoringCase) {
  ClassRegistry r;
  RegisterThings(r);
  for (const char* name : {"TDerivedThing", "tderivedthing", "TDERIVEDTHING"}) {
    const ClassInfo* info = r.FindClass(name);
    ASSERT_NE(info, nullptr) << name;
    EXPECT_EQ(info->name, "TDerivedThing");
  }
  EXPECT_EQ(r.FindClass("TDerived"), nullptr);
  EXPECT_NE(r.FindClass("tstringlist"), nullptr);  // the library's own classes are known
}

TEST(ClassRegistry, FactoryMakesTheClassWithItsOwner) {
  ClassRegistry r;
  RegisterThings(r);
  TComponent owner(nullptr);
  auto made = r.FindClass("TDerivedThing")->factory(&owner);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->ClassName(), "TDerivedThing");
  EXPECT_EQ(made->Owner(), &owner);
  EXPECT_FALSE(r.FindClass("TSmallFont")->factory);  // not a component: streams cannot create it
  r.Register<TNoOwnerConstructor>("TNoOwnerConstructor", "TComponent");
  EXPECT_FALSE(r.FindClass("TNoOwnerConstructor")->factory);
}

TEST(ClassRegistry, PropertiesChainThroughBasesAndDerivedEntriesWin) {
  ClassRegistry r;
  RegisterThings(r);
  const ClassInfo& derived = *r.FindClass("TDerivedThing");
  struct Case {
    const char* name;
    const char* owner;  // the class whose entry is found, "" for none
  };
  const Case cases[] = {{"width", "TDerivedThing"},
                        {"Caption", "TBaseThing"},
                        {"TAG", "TComponent"},
                        {"Name", "TComponent"},
                        {"Height", ""},
                        {"Font", ""}};
  for (const auto& c : cases) {
    const PropertyInfo* p = r.FindProperty(derived, c.name);
    if (!*c.owner) {
      EXPECT_EQ(p, nullptr) << c.name;
      continue;
    }
    ASSERT_NE(p, nullptr) << c.name;
    bool own = false;
    for (const auto& q : r.FindClass(c.owner)->properties) own |= &q == p;
    EXPECT_TRUE(own) << c.name << " should come from " << c.owner;
  }
  EXPECT_FALSE(r.FindProperty(derived, "Width")->defaultValue);  // the republished one declares none
  EXPECT_TRUE(
      SameValue(*r.FindProperty(*r.FindClass("TBaseThing"), "Width")->defaultValue, IntegerValue(64)));
}

TEST(ClassRegistry, ResolvesDottedPathsThroughSubObjects) {
  ClassRegistry r;
  RegisterThings(r);
  TDerivedThing thing(nullptr);
  const ClassInfo& info = *r.FindClass("TDerivedThing");
  auto target = r.ResolvePath(thing, info, "font.NAME");
  ASSERT_TRUE(target);
  EXPECT_EQ(target->object, &thing.Font);
  EXPECT_EQ(target->property->name, "Name");
  EXPECT_FALSE(r.ResolvePath(thing, info, "Font.Size"));
  EXPECT_FALSE(r.ResolvePath(thing, info, "Pen.Name"));
  EXPECT_FALSE(r.ResolvePath(thing, info, "Font."));
  EXPECT_FALSE(r.ResolvePath(thing, info, ".Name"));
}

TEST(ClassRegistry, RegisteringAgainReplacesTheEntries) {
  ClassRegistry r;
  RegisterThings(r);
  r.Register<TBaseThing>("TBASETHING", "TComponent").Integer("Height", &TBaseThing::Width);
  const ClassInfo& info = *r.FindClass("TBaseThing");
  EXPECT_EQ(r.FindProperty(info, "Caption"), nullptr);
  EXPECT_NE(r.FindProperty(info, "Height"), nullptr);
  // The derived class's entry still chains to the new base.
  EXPECT_NE(r.FindProperty(*r.FindClass("TDerivedThing"), "Height"), nullptr);
}

TEST(ClassRegistry, LoopOfBasesEndsTheChain) {
  ClassRegistry r;
  r.Register<TBaseThing>("TA", "TB");
  r.Register<TBaseThing>("TB", "TA");
  EXPECT_EQ(r.FindProperty(*r.FindClass("TA"), "Missing"), nullptr);
}

TEST(ClassRegistry, DeclaredDefaultsAreStoredAsValues) {
  enum TAlign { alNone, alTop, alBottom };
  constexpr std::string_view kAlignNames[] = {"alNone", "alTop", "alBottom"};
  constexpr std::string_view kStyleNames[] = {"fsBold", "fsItalic", "fsUnderline"};
  struct TThing : TComponent {
    using TComponent::TComponent;
    TAlign Align = alNone;
    std::uint32_t Style = 0;
    TColor Color = 0;
    TCursor Cursor = 0;
    bool Visible = true;
  };
  ClassRegistry r;
  r.Register<TThing>("TThing", "TComponent")
      .Enum("Align", &TThing::Align, kAlignNames, alTop)
      .Set("Style", &TThing::Style, kStyleNames, 0b101)
      .Color("Color", &TThing::Color, clBtnFace)
      .Color("Other", &TThing::Color, 0x123456)
      .Cursor("Cursor", &TThing::Cursor, crHourGlass)
      .Boolean("Visible", &TThing::Visible, true);
  const ClassInfo& info = *r.FindClass("TThing");
  PropertyValue bits = SetValue(kStyleNames, 0);
  bits.set = {"FSUNDERLINE", "fsBold"};
  struct Case {
    const char* property;
    PropertyValue same;
  };
  const Case cases[] = {{"Align", IdentValue("altop")},        {"Style", bits},
                        {"Color", IdentValue("clBtnFace")},    {"Other", IntegerValue(0x123456)},
                        {"Cursor", IdentValue("crHourGlass")}, {"Visible", BooleanValue(true)}};
  for (const auto& c : cases) {
    const PropertyInfo* p = r.FindProperty(info, c.property);
    ASSERT_TRUE(p && p->defaultValue) << c.property;
    EXPECT_TRUE(SameValue(*p->defaultValue, c.same)) << c.property;
  }
}

TEST(ExtendedToDouble, ReadsTheTenByteReal) {
  struct Case {
    std::array<std::uint8_t, 10> bytes;  // little-endian: 8 mantissa bytes, then sign and exponent
    double value;
  };
  const Case cases[] = {
      {{0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F}, 1.0},
      {{0, 0, 0, 0, 0, 0, 0, 0xA0, 0x00, 0x40}, 2.5},
      {{0, 0, 0, 0, 0, 0, 0, 0xC0, 0xFE, 0xBF}, -0.75},
      {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0.0},
      {{0, 0, 0, 0, 0, 0, 0, 0xC8, 0x05, 0x40}, 100.0},
      {{0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x7F}, std::numeric_limits<double>::infinity()},
      {{0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x43}, std::ldexp(1.0, 1024) /* beyond double */},
  };
  for (const auto& c : cases) EXPECT_EQ(ExtendedToDouble(c.bytes), c.value) << c.value;
  EXPECT_TRUE(std::isnan(ExtendedToDouble({0, 0, 0, 0, 0, 0, 0, 0xC0, 0xFF, 0x7F})));
}

TEST(SameValue, ComparesByMeaning) {
  PropertyValue int8 = IntegerValue(5);
  int8.type = ValueType::Int8;
  struct Case {
    PropertyValue a, b;
    bool same;
  };
  const Case cases[] = {
      {int8, IntegerValue(5), true},
      {IntegerValue(5), IntegerValue(6), false},
      {IdentValue("alTop"), IdentValue("ALTOP"), true},
      {StringValue("abc"), StringValue("ABC"), false},  // strings are data, not names
      {IntegerValue(0), BooleanValue(false), false},
      {BooleanValue(true), BooleanValue(true), true},
  };
  for (const auto& c : cases) EXPECT_EQ(SameValue(c.a, c.b), c.same);
}
