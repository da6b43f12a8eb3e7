// Makes the general controls known to the component-stream reader, with their published
// properties and declared defaults. The class library's own properties come from the base
// classes' registrations (TEdit, TWinControl, TSpeedButton, TGraphicControl, TComboBox, TListBox).
#pragma once

#include "platform/classlib/streaming/registry.h"

void RegisterGeneralControls(ClassRegistry& registry = ComponentClasses());
