// Makes the classes an edition layout may contain known to the component-stream reader, and builds
// the edition windows of the bank types from their layouts.
#pragma once

#include "core/banktype/TWINDOWS.h"
#include "platform/classlib/streaming/registry.h"

// The edition controls, the envelope, the fader bank, the edition window and its published
// methods, over the class library's and the general controls' registrations.
void RegisterEditionClasses(ClassRegistry& registry = ComponentClasses());

// A hidden edition window owned by the application, with the layout's controls, for BankType.
BuiltEditionWindow BuildEditionWindow(const EditionLayout& layout, TSET& bankType);
// From now on reading a bank type builds its edition windows.
void InstallEditionWindowFactory();
