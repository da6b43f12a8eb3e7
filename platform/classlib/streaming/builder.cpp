#include "platform/classlib/streaming/builder.h"

#include "platform/classlib/base/exceptions.h"

namespace {

// A tree read from outside input may nest as deep as it likes; the build recurses per level.
constexpr int kMaxNesting = 256;

ParentHook& InstalledParentHook() {
  static ParentHook hook;
  return hook;
}

struct Reference {
  std::string componentName;
  std::function<bool(TComponent*)> assign;
  std::string where;
};

class Builder : public LoadContext {
 public:
  Builder(TComponent& root, const BuildOptions& options)
      : root_(root),
        registry_(options.registry ? *options.registry : ComponentClasses()),
        setParent_(options.setParent ? options.setParent : InstalledParentHook()),
        strict_(options.unknownNamesAreErrors) {}

  BuildResult Build(const ComponentRecord& layout) {
    rootClass_ = registry_.FindClass(root_.ClassName());
    if (!rootClass_) rootClass_ = registry_.FindClass(layout.className);
    if (!rootClass_)
      RaiseClassNotFound(layout.className.empty() ? root_.ClassName() : layout.className, layout);
    root_.ComponentState |= csLoading;
    try {
      ApplyProperties(root_, *rootClass_, layout, RecordLabel(root_.Name(), root_.ClassName()));
      for (const auto& child : layout.children) BuildChild(child, root_, 1);
      ResolveReferences();
    } catch (...) {
      ClearLoading();
      throw;
    }
    root_.Loaded();
    for (TComponent* c : result_.created) c->Loaded();
    ClearLoading();
    return std::move(result_);
  }

  TComponent& Root() override { return root_; }

  void Warn(const std::string& message) override {
    std::string text = where_ + ": " + message;
    if (strict_) throw EReadError(text);
    result_.warnings.push_back(std::move(text));
  }

  void RaiseInvalid(const std::string& message) override {
    throw EReadError("Invalid property value: " + where_ + ": " + message);
  }

  const MethodInfo* FindRootMethod(std::string_view name) override {
    return registry_.FindMethod(*rootClass_, name);
  }

  void DeferReference(std::string componentName, std::function<bool(TComponent*)> assign) override {
    references_.push_back(Reference{std::move(componentName), std::move(assign), where_});
  }

 private:
  static std::string RecordLabel(const std::string& name, const std::string& className) {
    return name.empty() ? className : name;
  }

  [[noreturn]] static void RaiseClassNotFound(const std::string& className, const ComponentRecord& record) {
    throw EClassNotFound("Class " + className + " not found (at offset " + std::to_string(record.offset) +
                         ")");
  }

  void BuildChild(const ComponentRecord& record, TComponent& parent, int depth) {
    if (depth > kMaxNesting)
      throw EReadError("Components nested too deeply (at offset " + std::to_string(record.offset) + ")");
    const ClassInfo* info = registry_.FindClass(record.className);
    if (!info || !info->factory) RaiseClassNotFound(record.className, record);

    std::unique_ptr<TComponent> made = info->factory(&root_);
    if (!made)
      throw EReadError("Class " + record.className + " made no component (at offset " +
                       std::to_string(record.offset) + ")");
    TComponent& component = *made;
    root_.InsertComponent(std::move(made));
    component.ComponentState |= csLoading;
    result_.created.push_back(&component);

    if (setParent_) setParent_(component, parent);
    component.SetName(record.name);
    ApplyProperties(component, *info, record, RecordLabel(record.name, record.className));
    for (const auto& child : record.children) BuildChild(child, component, depth + 1);
  }

  void ApplyProperties(TComponent& object, const ClassInfo& info, const ComponentRecord& record,
                       const std::string& label) {
    for (const auto& property : record.properties) {
      where_ = label + "." + property.name + " at offset " + std::to_string(property.offset);
      auto target = registry_.ResolvePath(object, info, property.name);
      if (!target) {
        Warn("unknown property");
        continue;
      }
      target->property->apply(*target->object, property.value, *this);
    }
  }

  TComponent* FindComponentNamed(const std::string& name) const {
    if (name.empty()) return nullptr;
    if (TComponent* c = root_.FindComponent(name)) return c;
    return SameText(root_.Name(), name) ? &root_ : nullptr;
  }

  void ResolveReferences() {
    for (auto& ref : references_) {
      where_ = ref.where;
      TComponent* found = FindComponentNamed(ref.componentName);
      if (!found) Warn("unknown component " + ref.componentName);
      if (!ref.assign(found)) Warn("component " + ref.componentName + " does not fit this property");
    }
  }

  void ClearLoading() {
    root_.ComponentState &= ~csLoading;
    for (TComponent* c : result_.created) c->ComponentState &= ~csLoading;
  }

  TComponent& root_;
  const ClassRegistry& registry_;
  ParentHook setParent_;
  bool strict_;
  const ClassInfo* rootClass_ = nullptr;
  std::string where_;
  std::vector<Reference> references_;
  BuildResult result_;
};

}  // namespace

void SetParentHook(ParentHook hook) {
  InstalledParentHook() = std::move(hook);
}

BuildResult BuildComponents(TComponent& root, const ComponentRecord& layout, const BuildOptions& options) {
  Builder builder(root, options);
  return builder.Build(layout);
}
