// The live key state GetKeyState reads: kept from every input event the layer sees, and
// replaceable by tests.
#pragma once

#include <Qt>
#include <cstdint>
#include <functional>

// Negative (high bit set) while the key is down: VK_SHIFT, VK_CONTROL, VK_MENU.
std::int16_t GetKeyState(int virtualKey);
void UpdateKeyState(Qt::KeyboardModifiers modifiers);
// Tests answer key-state questions themselves; nullptr restores the live state.
using KeyStateService = std::function<bool(int virtualKey)>;
void SetKeyStateService(KeyStateService service);
