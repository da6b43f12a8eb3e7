// Switching from one edition window to another with the same sound: the current one closes, the
// other takes its sound and bank, becomes the active editor, gets its offsets and shows.
#pragma once

#include <cstdint>

class EditionWindow;

void GoToEdition(EditionWindow& from, EditionWindow& to, std::int16_t partOffset, std::int16_t groupOffset);
