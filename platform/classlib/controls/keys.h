// Conversions between Qt's keys, modifiers and buttons and the class library's key codes and
// shift set. Pure: no widget involved.
#pragma once

#include <QString>
#include <Qt>
#include <cstdint>

#include "platform/classlib/controls/events.h"

// The virtual key code of a Qt key (0 when the program has no code for it).
std::uint16_t QtKeyToVirtualKey(int qtKey);
TShiftState KeyShift(Qt::KeyboardModifiers modifiers);
// Keys plus the buttons still held (a release no longer holds the released button).
TShiftState MouseShift(Qt::KeyboardModifiers modifiers, Qt::MouseButtons held);
TMouseButton ToMouseButton(Qt::MouseButton button);
// The Windows-1252 character a key event types, or 0 when it types none.
char KeyChar(const QString& text);
