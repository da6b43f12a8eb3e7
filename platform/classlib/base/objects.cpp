/*
 * Implements the default refusal to assign and the ownership tree of components. An owner holds
 * its children by unique_ptr and each child points back with a plain pointer, so inserting and
 * removing must update both sides.
 */
#include "platform/classlib/base/objects.h"

#include <algorithm>

#include "platform/classlib/base/exceptions.h"
#include "platform/classlib/base/text.h"

void TPersistent::Assign(const TPersistent& source) {
  throw EConvertError("Cannot assign a " + source.ClassName() + " to a " + ClassName());
}

TComponent::~TComponent() {
  // Set before the children go, so code that runs during their destruction can see the state.
  ComponentState |= csDestroying;
  DestroyComponents();
}

void TComponent::DestroyComponents() {
  // Newest first, so a component never outlives one it was built on. Each one leaves the list
  // before it is destroyed, so its destructor sees a consistent owner.
  while (!components_.empty()) {
    std::unique_ptr<TComponent> last = std::move(components_.back());
    components_.pop_back();
    last->owner_ = nullptr;
    last.reset();
  }
}

TComponent* TComponent::Components(int index) const {
  if (index < 0 || index >= ComponentCount())
    throw EListError("List index out of bounds (" + std::to_string(index) + ")");
  return components_[static_cast<size_t>(index)].get();
}

TComponent* TComponent::FindComponent(const std::string& name) const {
  // A component's name starts out empty, so without this test an empty search would find the first
  // unnamed child.
  if (name.empty()) return nullptr;
  for (const auto& c : components_)
    if (SameText(c->Name(), name)) return c.get();
  return nullptr;
}

void TComponent::InsertComponent(std::unique_ptr<TComponent> component) {
  component->owner_ = this;
  components_.push_back(std::move(component));
}

std::unique_ptr<TComponent> TComponent::RemoveComponent(TComponent* component) {
  auto it = std::find_if(components_.begin(), components_.end(),
                         [component](const auto& c) { return c.get() == component; });
  if (it == components_.end()) return nullptr;
  // Taken out of its slot before the erase, which would otherwise destroy the component. A pointer
  // not in the list has already returned nullptr.
  std::unique_ptr<TComponent> taken = std::move(*it);
  components_.erase(it);
  taken->owner_ = nullptr;
  return taken;
}
