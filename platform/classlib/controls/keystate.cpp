/*
 * Keeps one process-wide record of the modifiers last reported, which GetKeyState reads unless a
 * service has been installed.
 */
#include "platform/classlib/controls/keystate.h"

#include "platform/classlib/controls/events.h"

namespace {

struct KeyState {
  Qt::KeyboardModifiers modifiers;
  KeyStateService service;
};

KeyState& state() {
  static KeyState instance;
  return instance;
}

bool LiveKeyDown(int virtualKey) {
  Qt::KeyboardModifiers m = state().modifiers;
  switch (virtualKey) {
    case VK_SHIFT:
      return m & Qt::ShiftModifier;
    case VK_CONTROL:
      return m & Qt::ControlModifier;
    case VK_MENU:
      return m & Qt::AltModifier;
    // Only modifiers are tracked, so every other key reads as up.
    default:
      return false;
  }
}

}  // namespace

std::int16_t GetKeyState(int virtualKey) {
  bool down = state().service ? state().service(virtualKey) : LiveKeyDown(virtualKey);
  // As 16 bits, -128 is 0xFF80: the high bit is set, so a test for a negative value works.
  return down ? static_cast<std::int16_t>(-128) : 0;
}

void UpdateKeyState(Qt::KeyboardModifiers modifiers) {
  state().modifiers = modifiers;
}

void SetKeyStateService(KeyStateService service) {
  state().service = std::move(service);
}
