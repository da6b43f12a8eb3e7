// Registers the forms, controls, menus and dialogs with the class registry (their published
// properties, sub-objects and events, with the class library's defaults) and installs the
// builder's parent hook, so that stored layouts can build them. Safe to call more than once.
#pragma once

void RegisterFormClasses();
