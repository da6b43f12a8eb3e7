// Builds objects from the tree of a component stream onto an existing root (a form).
//
// For each component record, in stream order: the class's factory makes it with the root as
// owner, it is marked csLoading, the parent hook gets it with the component it is nested in,
// it takes its stored name, and then its properties are set in stream order through the
// registered setters (dotted paths included). The root's own properties are set on the root.
// When the whole layout is built, component references are resolved and Loaded runs on the root
// and then on every created component in creation order.
//
// Unknown properties, identifiers, methods and component names are skipped and reported in the
// warnings; an unknown class raises EClassNotFound, a value of the wrong type EReadError, both
// naming the stream offset.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/classlib/base/objects.h"
#include "platform/classlib/streaming/component_tree.h"
#include "platform/classlib/streaming/registry.h"

// Makes Child a child of Parent (the root or the component its record is nested in).
using ParentHook = std::function<void(TComponent& child, TComponent& parent)>;
// The hook used when BuildOptions names none; the forms layer installs one. Empty by default.
void SetParentHook(ParentHook hook);

struct BuildOptions {
  const ClassRegistry* registry = nullptr;  // ComponentClasses() when nullptr
  ParentHook setParent;                     // the installed hook when empty
  bool unknownNamesAreErrors = false;       // raise EReadError instead of warning
};

struct BuildResult {
  std::vector<std::string> warnings;  // "Button1.Colour at offset 42: unknown property"
  std::vector<TComponent*> created;   // in creation order; all owned by the root
};

// Raises EClassNotFound / EReadError as above; what was created stays owned by the root.
BuildResult BuildComponents(TComponent& root, const ComponentRecord& layout,
                            const BuildOptions& options = {});
