// The class registry: stored class names to factories, and per class its published properties
// (name -> typed setter with the declared default), its published sub-objects (the "Font" of
// "Font.Name") and its published methods (for binding events by method name). Look-ups ignore
// case and chain through the base classes, so a class registers only what it adds.
//
//   RegisterClass<TMyLabel>("TMyLabel", "TLabel")
//       .Integer("Lsb", &TMyLabel::Lsb)
//       .Boolean("WithSign", &TMyLabel::SetWithSign, false)
//       .Enum("Alignment", &TMyLabel::SetAlignment, kAlignmentNames, taLeftJustify)
//       .Color("ActiveColor", &TMyLabel::ActiveColor, clPurple)
//       .Event<TNotifyEvent>("OnClick", &TMyLabel::SetOnClick)
//       .Component<TWinControl>("FocusControl", &TMyLabel::SetFocusControl)
//       .Object("Font", &TMyLabel::Font);
//
// A setter is a member function or any callable taking (Class&, value), or a data member that is
// assigned directly.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/classlib/base/events.h"
#include "platform/classlib/base/exceptions.h"
#include "platform/classlib/base/objects.h"
#include "platform/classlib/base/text.h"
#include "platform/classlib/graphics/colors.h"
#include "platform/classlib/graphics/cursors.h"
#include "platform/classlib/graphics/ident_tables.h"
#include "platform/classlib/streaming/component_tree.h"
#include "platform/classlib/streaming/registry_values.h"

struct MethodInfo;

// What a setter may ask of the reader that is building objects from a stream.
class LoadContext {
 public:
  virtual ~LoadContext() = default;
  virtual TComponent& Root() = 0;
  // Records a diagnostic for the property being set; the reading goes on.
  virtual void Warn(const std::string& message) = 0;
  // Raises EReadError naming the property being set and its offset.
  [[noreturn]] void Invalid(const std::string& message) {
    RaiseInvalid(message);
    throw EReadError(message);  // only if RaiseInvalid failed to raise
  }
  // The root's published method of this name, or nullptr.
  virtual const MethodInfo* FindRootMethod(std::string_view name) = 0;
  // Assign runs after the whole layout is read, with the component of that name or nullptr when
  // there is none; it returns false when the component does not fit the property.
  virtual void DeferReference(std::string componentName, std::function<bool(TComponent*)> assign) = 0;

 protected:
  virtual void RaiseInvalid(const std::string& message) = 0;
};

enum class PropertyKind {
  Integer,
  Boolean,
  Float,
  String,
  Enum,
  Set,
  Color,
  Cursor,
  Mapped,
  Binary,
  Strings,
  Event,
  Component,
  Custom,
  Ignored,
};

using PropertySetter = std::function<void(TObject& object, const PropertyValue& value, LoadContext& context)>;

struct PropertyInfo {
  std::string name;  // may itself be a dotted path ("Glyph.Data")
  PropertyKind kind = PropertyKind::Custom;
  IdentNames names;                           // Enum and Set
  std::span<const IdentEntry> idents;         // Color, Cursor and Mapped
  std::optional<PropertyValue> defaultValue;  // what the writer may leave out; none: always stored
  std::optional<std::type_index> eventKind;   // Event
  PropertySetter apply;
};

struct SubObjectInfo {
  std::string name;
  std::function<TPersistent*(TObject& object)> get;  // its class is found by its ClassName()
};

struct MethodInfo {
  std::string name;
  std::type_index kind;                         // the event type it can be bound to
  std::function<std::any(TObject& root)> bind;  // an event of that type bound to root
};

using ComponentFactory = std::function<std::unique_ptr<TComponent>(TComponent* owner)>;

struct ClassInfo {
  std::string name;
  std::string baseName;      // empty for a class without registered base
  ComponentFactory factory;  // empty for classes a stream cannot create (fonts, string lists)
  std::vector<PropertyInfo> properties;
  std::vector<SubObjectInfo> subObjects;
  std::vector<MethodInfo> methods;  // in declared order
};

// Where a property path leads: the object to set and its property.
struct PropertyTarget {
  TObject* object = nullptr;
  const PropertyInfo* property = nullptr;
};

template <class C>
class ClassRegistration;

class ClassRegistry {
 public:
  // Knows TPersistent, TComponent (Name, Tag), TStrings and TStringList (Strings).
  ClassRegistry();
  ClassRegistry(const ClassRegistry&) = delete;
  ClassRegistry& operator=(const ClassRegistry&) = delete;

  // Registers (or registers anew, forgetting the old entries) class Name, derived from BaseName.
  // A component class constructible from its owner gets a factory.
  template <class C>
  ClassRegistration<C> Register(std::string name, std::string baseName);

  const ClassInfo* FindClass(std::string_view name) const;  // ignoring case; nullptr if unknown
  const ClassInfo* BaseOf(const ClassInfo& info) const;

  // Own entries first, then the bases'.
  const PropertyInfo* FindProperty(const ClassInfo& info, std::string_view name) const;
  const SubObjectInfo* FindSubObject(const ClassInfo& info, std::string_view name) const;
  const MethodInfo* FindMethod(const ClassInfo& info, std::string_view name) const;

  // Follows "Font.Name" through published sub-objects; a property registered under the whole
  // dotted name wins. Nothing when the path names no property.
  std::optional<PropertyTarget> ResolvePath(TObject& object, const ClassInfo& info,
                                            std::string_view path) const;

  ClassInfo& Entry(std::string name, std::string baseName);

 private:
  std::vector<std::unique_ptr<ClassInfo>> classes_;
};

// The process-wide registry the program's classes are registered in.
ClassRegistry& ComponentClasses();

namespace registry_detail {

std::int32_t RequireInteger(const PropertyValue& value, LoadContext& context);
bool RequireBoolean(const PropertyValue& value, LoadContext& context);
double RequireFloat(const PropertyValue& value, LoadContext& context);
const std::string& RequireString(const PropertyValue& value, LoadContext& context);
const std::string& RequireIdent(const PropertyValue& value, LoadContext& context);
const std::vector<std::uint8_t>& RequireBinary(const PropertyValue& value, LoadContext& context);
std::vector<std::string> RequireStrings(const PropertyValue& value, LoadContext& context);
std::optional<int> EnumOrdinal(const PropertyValue& value, IdentNames names, LoadContext& context);
std::optional<std::uint32_t> SetBits(const PropertyValue& value, IdentNames names, LoadContext& context);
// An integer within [Min, Max], or an identifier of Table; nothing (with a warning) for an unknown
// identifier.
std::optional<std::int32_t> MappedValue(const PropertyValue& value, std::span<const IdentEntry> table,
                                        std::int64_t min, std::int64_t max, LoadContext& context);
// The bound event, or nothing (with a warning) when the root has no such method of that kind.
std::any BoundMethod(const PropertyValue& value, std::type_index kind, LoadContext& context);
PropertyValue MappedDefault(std::span<const IdentEntry> table, std::int32_t value);
PropertyValue EnumDefault(IdentNames names, int ordinal);

template <class F>
struct MemberType {
  using type = void;
};
template <class M, class K>
struct MemberType<M K::*> {
  using type = M;
};

// Calls a setter, or assigns a data member.
template <class F, class C, class V>
void Store(const F& setter, C& object, V&& value) {
  if constexpr (std::is_member_object_pointer_v<F>) {
    using M = std::remove_cvref_t<decltype(object.*setter)>;
    object.*setter = static_cast<M>(std::forward<V>(value));
  } else {
    std::invoke(setter, object, std::forward<V>(value));
  }
}

template <class R>
TPersistent* AsPersistent(R&& r) {
  using D = std::remove_cvref_t<R>;
  if constexpr (std::is_pointer_v<D>)
    return r;
  else if constexpr (requires { r.get(); })
    return r.get();
  else
    return &r;
}

}  // namespace registry_detail

template <class C>
class ClassRegistration {
 public:
  explicit ClassRegistration(ClassInfo& info) : info_(info) {}

  template <class F>
  ClassRegistration& Integer(std::string name, F setter, std::optional<std::int32_t> def = std::nullopt) {
    return Add(std::move(name), PropertyKind::Integer, def ? std::optional(IntegerValue(*def)) : std::nullopt,
               [setter](C& c, const PropertyValue& v, LoadContext& ctx) {
                 registry_detail::Store(setter, c, registry_detail::RequireInteger(v, ctx));
               });
  }

  template <class F>
  ClassRegistration& Boolean(std::string name, F setter, std::optional<bool> def = std::nullopt) {
    return Add(std::move(name), PropertyKind::Boolean, def ? std::optional(BooleanValue(*def)) : std::nullopt,
               [setter](C& c, const PropertyValue& v, LoadContext& ctx) {
                 registry_detail::Store(setter, c, registry_detail::RequireBoolean(v, ctx));
               });
  }

  template <class F>
  ClassRegistration& Float(std::string name, F setter) {
    return Add(std::move(name), PropertyKind::Float, std::nullopt,
               [setter](C& c, const PropertyValue& v, LoadContext& ctx) {
                 registry_detail::Store(setter, c, registry_detail::RequireFloat(v, ctx));
               });
  }

  template <class F>
  ClassRegistration& String(std::string name, F setter, std::optional<std::string> def = std::nullopt) {
    return Add(std::move(name), PropertyKind::String, def ? std::optional(StringValue(*def)) : std::nullopt,
               [setter](C& c, const PropertyValue& v, LoadContext& ctx) {
                 registry_detail::Store(setter, c, registry_detail::RequireString(v, ctx));
               });
  }

  // The setter receives static_cast<E>(ordinal); Names[i] is the identifier of ordinal i.
  template <class F, class E>
  ClassRegistration& Enum(std::string name, F setter, IdentNames names, E def) {
    Add(std::move(name), PropertyKind::Enum, registry_detail::EnumDefault(names, static_cast<int>(def)),
        [setter, names](C& c, const PropertyValue& v, LoadContext& ctx) {
          if (auto ordinal = registry_detail::EnumOrdinal(v, names, ctx))
            registry_detail::Store(setter, c, static_cast<E>(*ordinal));
        });
    info_.properties.back().names = names;
    return *this;
  }

  // The setter receives the members as bits: bit i for Names[i].
  template <class F>
  ClassRegistration& Set(std::string name, F setter, IdentNames names, std::uint32_t def = 0) {
    Add(std::move(name), PropertyKind::Set, SetValue(names, def),
        [setter, names](C& c, const PropertyValue& v, LoadContext& ctx) {
          if (auto bits = registry_detail::SetBits(v, names, ctx)) registry_detail::Store(setter, c, *bits);
        });
    info_.properties.back().names = names;
    return *this;
  }

  // An integer or an identifier of Table (pen styles, char sets...); the setter receives the
  // integer.
  template <class F, class V = std::int32_t>
  ClassRegistration& Mapped(std::string name, F setter, std::span<const IdentEntry> table,
                            std::type_identity_t<std::optional<V>> def = std::nullopt) {
    return AddMapped(std::move(name), PropertyKind::Mapped, setter, table, def);
  }

  // An integer or a colour identifier (clBtnFace); the setter receives a TColor.
  template <class F>
  ClassRegistration& Color(std::string name, F setter, std::optional<TColor> def = std::nullopt) {
    return AddMapped(std::move(name), PropertyKind::Color, setter, ColorIdents(), def);
  }

  // An integer or a cursor identifier (crHourGlass); the setter receives a TCursor.
  template <class F>
  ClassRegistration& Cursor(std::string name, F setter, std::optional<TCursor> def = std::nullopt) {
    return AddMapped(std::move(name), PropertyKind::Cursor, setter, CursorIdents(), def);
  }

  // The setter receives const std::vector<std::uint8_t>&.
  template <class F>
  ClassRegistration& Binary(std::string name, F setter) {
    return Add(std::move(name), PropertyKind::Binary, std::nullopt,
               [setter](C& c, const PropertyValue& v, LoadContext& ctx) {
                 registry_detail::Store(setter, c, registry_detail::RequireBinary(v, ctx));
               });
  }

  // A list of strings ("Items.Strings"); the setter receives const std::vector<std::string>&.
  template <class F>
  ClassRegistration& Strings(std::string name, F setter) {
    return Add(std::move(name), PropertyKind::Strings, std::nullopt,
               [setter](C& c, const PropertyValue& v, LoadContext& ctx) {
                 registry_detail::Store(setter, c, registry_detail::RequireStrings(v, ctx));
               });
  }

  // A method of the root, named by an identifier, bound as an event of type Ev. Ev may be left out
  // when the setter is a data member of that type.
  template <class Ev = void, class F>
  ClassRegistration& Event(std::string name, F setter) {
    using E = std::conditional_t<std::is_void_v<Ev>, typename registry_detail::MemberType<F>::type, Ev>;
    static_assert(!std::is_void_v<E> && !std::is_function_v<E>,
                  "name the event type: Event<TNotifyEvent>(...)");
    Add(std::move(name), PropertyKind::Event, std::nullopt,
        [setter](C& c, const PropertyValue& v, LoadContext& ctx) {
          std::any bound = registry_detail::BoundMethod(v, typeid(E), ctx);
          if (bound.has_value()) registry_detail::Store(setter, c, std::any_cast<E>(std::move(bound)));
        });
    info_.properties.back().eventKind = std::type_index(typeid(E));
    return *this;
  }

  // A component of the layout, named by an identifier and set once the whole layout is read
  // (nullptr when there is none). The setter receives T*; T may be left out when the setter is a
  // data member of type T*.
  template <class T = void, class F>
  ClassRegistration& Component(std::string name, F setter) {
    using M = typename registry_detail::MemberType<F>::type;
    using Deduced = std::conditional_t<std::is_pointer_v<M>, std::remove_pointer_t<M>, TComponent>;
    using P = std::conditional_t<std::is_void_v<T>, Deduced, T>;
    return Add(std::move(name), PropertyKind::Component, std::nullopt,
               [setter](C& c, const PropertyValue& v, LoadContext& ctx) {
                 C* object = &c;
                 ctx.DeferReference(registry_detail::RequireIdent(v, ctx),
                                    [setter, object](TComponent* found) {
                                      P* fit = dynamic_cast<P*>(found);
                                      registry_detail::Store(setter, *object, fit);
                                      return found == nullptr || fit != nullptr;
                                    });
               });
  }

  // A published sub-object ("Font" for "Font.Name"): a member function or data member giving a
  // pointer, reference or unique_ptr to a registered persistent class.
  template <class F>
  ClassRegistration& Object(std::string name, F accessor) {
    info_.subObjects.push_back(SubObjectInfo{std::move(name), [accessor](TObject& o) -> TPersistent* {
                                               C* c = dynamic_cast<C*>(&o);
                                               if (!c) return nullptr;
                                               return registry_detail::AsPersistent(
                                                   std::invoke(accessor, *c));
                                             }});
    return *this;
  }

  // Anything else: the setter gets the raw value and the reading context.
  ClassRegistration& Custom(std::string name,
                            std::function<void(C&, const PropertyValue&, LoadContext&)> setter) {
    return Add(std::move(name), PropertyKind::Custom, std::nullopt, std::move(setter));
  }

  // A stored property that is read and dropped without a diagnostic (PixelsPerInch).
  ClassRegistration& Ignore(std::string name) {
    return Add(std::move(name), PropertyKind::Ignored, std::nullopt,
               [](C&, const PropertyValue&, LoadContext&) {});
  }

  // A published method an event of type Ev can be bound to by name: any member function (of C or
  // a base) callable with the event's arguments.
  template <class Ev, class M>
  ClassRegistration& Method(std::string name, M method) {
    std::string bound = name;
    info_.methods.push_back(MethodInfo{
        std::move(name), std::type_index(typeid(Ev)), [method, bound](TObject& root) -> std::any {
          C* c = dynamic_cast<C*>(&root);
          if (!c) return {};
          return Ev(
              [c, method](auto&&... args) { std::invoke(method, *c, std::forward<decltype(args)>(args)...); },
              bound);
        }});
    return *this;
  }

  // The property registered last declares no default: a writer always stores it.
  ClassRegistration& NoDefault() {
    if (!info_.properties.empty()) info_.properties.back().defaultValue.reset();
    return *this;
  }

  ClassRegistration& Factory(ComponentFactory factory) {
    info_.factory = std::move(factory);
    return *this;
  }

  const ClassInfo& Info() const { return info_; }

 private:
  template <class F, class V>
  ClassRegistration& AddMapped(std::string name, PropertyKind kind, F setter,
                               std::span<const IdentEntry> table, std::optional<V> def) {
    Add(std::move(name), kind,
        def ? std::optional(registry_detail::MappedDefault(table, *def)) : std::nullopt,
        [setter, table](C& c, const PropertyValue& v, LoadContext& ctx) {
          if (auto n = registry_detail::MappedValue(v, table, std::numeric_limits<V>::min(),
                                                    std::numeric_limits<V>::max(), ctx))
            registry_detail::Store(setter, c, static_cast<V>(*n));
        });
    info_.properties.back().idents = table;
    return *this;
  }

  template <class S>
  ClassRegistration& Add(std::string name, PropertyKind kind, std::optional<PropertyValue> def, S setter) {
    PropertyInfo p;
    p.name = std::move(name);
    p.kind = kind;
    p.defaultValue = std::move(def);
    p.apply = [setter = std::move(setter), className = info_.name](TObject& o, const PropertyValue& v,
                                                                   LoadContext& ctx) {
      C* c = dynamic_cast<C*>(&o);
      if (!c) ctx.Invalid("the object is not a " + className);
      setter(*c, v, ctx);
    };
    std::erase_if(info_.properties, [&](const PropertyInfo& q) { return SameText(q.name, p.name); });
    info_.properties.push_back(std::move(p));
    return *this;
  }

  ClassInfo& info_;
};

template <class C>
ClassRegistration<C> ClassRegistry::Register(std::string name, std::string baseName) {
  ClassInfo& info = Entry(std::move(name), std::move(baseName));
  if constexpr (std::is_base_of_v<TComponent, C> && !std::is_abstract_v<C> &&
                std::is_constructible_v<C, TComponent*>)
    info.factory = [](TComponent* owner) -> std::unique_ptr<TComponent> {
      return std::make_unique<C>(owner);
    };
  return ClassRegistration<C>(info);
}

// Registers in the process-wide registry.
template <class C>
ClassRegistration<C> RegisterClass(std::string name, std::string baseName) {
  return ComponentClasses().Register<C>(std::move(name), std::move(baseName));
}
