#include "platform/classlib/streaming/registry.h"

#include "platform/classlib/base/lists.h"

namespace {

// Bases are found by name when looked up, so classes may be registered in any order; a loop of
// bases ends the chain instead of hanging.
constexpr int kMaxBaseDepth = 64;

template <class T>
const T* FindOwn(const std::vector<T>& entries, std::string_view name) {
  for (const auto& e : entries)
    if (SameText(e.name, name)) return &e;
  return nullptr;
}

template <class T, class Member>
const T* FindChained(const ClassRegistry& registry, const ClassInfo& info, std::string_view name,
                     Member member) {
  const ClassInfo* c = &info;
  for (int depth = 0; c && depth < kMaxBaseDepth; ++depth, c = registry.BaseOf(*c))
    if (const T* found = FindOwn(c->*member, name)) return found;
  return nullptr;
}

void RegisterLibraryClasses(ClassRegistry& registry) {
  registry.Register<TPersistent>("TPersistent", "");
  registry.Register<TComponent>("TComponent", "TPersistent")
      .String("Name", &TComponent::SetName)
      .Integer("Tag", &TComponent::Tag, 0);
  registry.Register<TStrings>("TStrings", "TPersistent")
      .Strings("Strings", [](TStrings& list, const std::vector<std::string>& items) {
        list.Clear();
        for (const auto& item : items) list.Add(item);
      });
  registry.Register<TStringList>("TStringList", "TStrings");
}

}  // namespace

ClassRegistry::ClassRegistry() {
  RegisterLibraryClasses(*this);
}

ClassInfo& ClassRegistry::Entry(std::string name, std::string baseName) {
  for (auto& c : classes_)
    if (SameText(c->name, name)) {
      *c = ClassInfo{};
      c->name = std::move(name);
      c->baseName = std::move(baseName);
      return *c;
    }
  auto info = std::make_unique<ClassInfo>();
  info->name = std::move(name);
  info->baseName = std::move(baseName);
  classes_.push_back(std::move(info));
  return *classes_.back();
}

const ClassInfo* ClassRegistry::FindClass(std::string_view name) const {
  for (const auto& c : classes_)
    if (SameText(c->name, name)) return c.get();
  return nullptr;
}

const ClassInfo* ClassRegistry::BaseOf(const ClassInfo& info) const {
  if (info.baseName.empty()) return nullptr;
  const ClassInfo* base = FindClass(info.baseName);
  return base == &info ? nullptr : base;
}

const PropertyInfo* ClassRegistry::FindProperty(const ClassInfo& info, std::string_view name) const {
  return FindChained<PropertyInfo>(*this, info, name, &ClassInfo::properties);
}

const SubObjectInfo* ClassRegistry::FindSubObject(const ClassInfo& info, std::string_view name) const {
  return FindChained<SubObjectInfo>(*this, info, name, &ClassInfo::subObjects);
}

const MethodInfo* ClassRegistry::FindMethod(const ClassInfo& info, std::string_view name) const {
  return FindChained<MethodInfo>(*this, info, name, &ClassInfo::methods);
}

std::optional<PropertyTarget> ClassRegistry::ResolvePath(TObject& object, const ClassInfo& info,
                                                         std::string_view path) const {
  TObject* target = &object;
  const ClassInfo* targetClass = &info;
  for (;;) {
    if (const PropertyInfo* p = FindProperty(*targetClass, path)) return PropertyTarget{target, p};
    size_t dot = path.find('.');
    if (dot == std::string_view::npos) return std::nullopt;
    const SubObjectInfo* sub = FindSubObject(*targetClass, path.substr(0, dot));
    TPersistent* inner = sub ? sub->get(*target) : nullptr;
    targetClass = inner ? FindClass(inner->ClassName()) : nullptr;
    if (!targetClass) return std::nullopt;
    target = inner;
    path.remove_prefix(dot + 1);
  }
}

ClassRegistry& ComponentClasses() {
  static ClassRegistry registry;
  return registry;
}

namespace registry_detail {

namespace {

[[noreturn]] void WrongType(const char* expected, const PropertyValue& value, LoadContext& context) {
  context.Invalid(std::string("expected ") + expected + ", found " + DescribeType(value.type));
}

}  // namespace

std::int32_t RequireInteger(const PropertyValue& value, LoadContext& context) {
  if (auto n = IntegerOf(value)) return *n;
  WrongType("an integer", value, context);
}

bool RequireBoolean(const PropertyValue& value, LoadContext& context) {
  if (value.type == ValueType::True) return true;
  if (value.type == ValueType::False) return false;
  WrongType("a Boolean", value, context);
}

double RequireFloat(const PropertyValue& value, LoadContext& context) {
  if (value.type == ValueType::Extended) return ExtendedToDouble(value.extended);
  if (auto n = IntegerOf(value)) return *n;
  WrongType("a real number", value, context);
}

const std::string& RequireString(const PropertyValue& value, LoadContext& context) {
  if (value.type == ValueType::String) return value.text;
  WrongType("a string", value, context);
}

const std::string& RequireIdent(const PropertyValue& value, LoadContext& context) {
  if (value.type == ValueType::Ident) return value.text;
  WrongType("an identifier", value, context);
}

const std::vector<std::uint8_t>& RequireBinary(const PropertyValue& value, LoadContext& context) {
  if (value.type == ValueType::Binary) return value.binary;
  WrongType("binary data", value, context);
}

std::vector<std::string> RequireStrings(const PropertyValue& value, LoadContext& context) {
  if (value.type != ValueType::List) WrongType("a list of strings", value, context);
  std::vector<std::string> items;
  items.reserve(value.list.size());
  for (const auto& item : value.list) items.push_back(RequireString(item, context));
  return items;
}

std::optional<int> EnumOrdinal(const PropertyValue& value, IdentNames names, LoadContext& context) {
  const std::string& ident = RequireIdent(value, context);
  auto ordinal = IdentOrdinal(names, ident);
  if (!ordinal) context.Warn("unknown identifier " + ident);
  return ordinal;
}

std::optional<std::uint32_t> SetBits(const PropertyValue& value, IdentNames names, LoadContext& context) {
  if (value.type != ValueType::Set) WrongType("a set", value, context);
  std::uint32_t bits = 0;
  for (const auto& member : value.set) {
    auto ordinal = IdentOrdinal(names, member);
    if (ordinal && *ordinal < 32)
      bits |= 1u << *ordinal;
    else
      context.Warn("unknown set member " + member);
  }
  return bits;
}

std::optional<std::int32_t> MappedValue(const PropertyValue& value, std::span<const IdentEntry> table,
                                        std::int64_t min, std::int64_t max, LoadContext& context) {
  if (auto n = IntegerOf(value)) {
    if (*n < min || *n > max) context.Invalid(std::to_string(*n) + " is out of range");
    return *n;
  }
  const std::string& ident = RequireIdent(value, context);
  auto mapped = IdentToValue(table, ident);
  if (!mapped) context.Warn("unknown identifier " + ident);
  return mapped;
}

std::any BoundMethod(const PropertyValue& value, std::type_index kind, LoadContext& context) {
  const std::string& name = RequireIdent(value, context);
  const MethodInfo* method = context.FindRootMethod(name);
  if (!method) {
    context.Warn("unknown method " + name);
    return {};
  }
  if (method->kind != kind) {
    context.Warn("method " + name + " does not fit this event");
    return {};
  }
  return method->bind(context.Root());
}

PropertyValue MappedDefault(std::span<const IdentEntry> table, std::int32_t value) {
  auto ident = ValueToIdent(table, value);
  return ident ? IdentValue(*ident) : IntegerValue(value);
}

PropertyValue EnumDefault(IdentNames names, int ordinal) {
  if (ordinal >= 0 && static_cast<size_t>(ordinal) < names.size())
    return IdentValue(std::string(names[static_cast<size_t>(ordinal)]));
  return IntegerValue(ordinal);
}

}  // namespace registry_detail
