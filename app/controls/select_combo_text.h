// Selecting a combo box item by its text, as if the user had chosen it.
#pragma once

#include <string>

#include "platform/classlib/controls/TComboBox.h"

// Selects the item with that text (none when no item has it) and then runs the combo box's
// OnChange in either case.
void SelectComboText(const std::string& text, TComboBox& combo);
