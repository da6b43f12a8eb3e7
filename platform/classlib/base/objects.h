// The class library's object roots: TObject, TPersistent and TComponent (owner, name, owned components).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class TObject {
 public:
  virtual ~TObject() = default;
  // The class name as the class library reports it ("TPanel", "TMYEDIT"); registered classes override it.
  virtual std::string ClassName() const { return "TObject"; }
};

class TPersistent : public TObject {
 public:
  std::string ClassName() const override { return "TPersistent"; }
  // Copies the state of Source; raises EConvertError when the classes do not fit.
  virtual void Assign(const TPersistent& source);
};

enum TComponentStateFlag : std::uint32_t { csLoading = 1, csDestroying = 2, csDesigning = 4 };

// A component records its owner when constructed; the owner takes it over through CreateComponent
// (or InsertComponent) and destroys it with itself.
class TComponent : public TPersistent {
 public:
  explicit TComponent(TComponent* owner) : owner_(owner) {}
  ~TComponent() override;
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;

  std::string ClassName() const override { return "TComponent"; }

  TComponent* Owner() const { return owner_; }
  const std::string& Name() const { return name_; }
  void SetName(const std::string& name) { name_ = name; }  // duplicate names never throw
  std::int32_t Tag = 0;

  int ComponentCount() const { return static_cast<int>(components_.size()); }
  TComponent* Components(int index) const;  // raises EListError on a bad index
  // Found ignoring case; nullptr when none.
  TComponent* FindComponent(const std::string& name) const;

  std::uint32_t ComponentState = 0;
  // Called once after the component and its stored properties have been read.
  virtual void Loaded() { ComponentState &= ~csLoading; }

  // Transfers ownership to this component (used for components built from a stream).
  void InsertComponent(std::unique_ptr<TComponent> component);
  // Destroys every owned component, newest first (an application frees its forms with it while
  // the GUI still exists).
  void DestroyComponents();
  // Gives up ownership of a child without destroying it.
  std::unique_ptr<TComponent> RemoveComponent(TComponent* component);

 private:
  TComponent* owner_ = nullptr;
  std::string name_;
  std::vector<std::unique_ptr<TComponent>> components_;
};

// Creates a component that Owner (not nullptr) owns and destroys; ownerless components are made
// with std::make_unique and kept by the caller.
template <class T, class... Args>
T* CreateComponent(TComponent& owner, Args&&... args) {
  auto component = std::make_unique<T>(&owner, std::forward<Args>(args)...);
  T* raw = component.get();
  owner.InsertComponent(std::move(component));
  return raw;
}
