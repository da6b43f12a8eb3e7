#include "platform/classlib/controls/keys.h"

#include <string>

#include "platform/classlib/base/qt_text.h"

namespace {

struct KeyPair {
  int qt;
  std::uint16_t vk;
};

// Several Qt keys may share a code: Backtab gives VK_TAB, so Shift+Tab is told from Tab by ssShift
// alone, and both Enter keys give VK_RETURN.
constexpr KeyPair kNamedKeys[] = {
    {Qt::Key_Backspace, VK_BACK},  {Qt::Key_Tab, VK_TAB},       {Qt::Key_Backtab, VK_TAB},
    {Qt::Key_Return, VK_RETURN},   {Qt::Key_Enter, VK_RETURN},  {Qt::Key_Shift, VK_SHIFT},
    {Qt::Key_Control, VK_CONTROL}, {Qt::Key_Alt, VK_MENU},      {Qt::Key_Escape, VK_ESCAPE},
    {Qt::Key_Space, VK_SPACE},     {Qt::Key_PageUp, VK_PRIOR},  {Qt::Key_PageDown, VK_NEXT},
    {Qt::Key_End, VK_END},         {Qt::Key_Home, VK_HOME},     {Qt::Key_Left, VK_LEFT},
    {Qt::Key_Up, VK_UP},           {Qt::Key_Right, VK_RIGHT},   {Qt::Key_Down, VK_DOWN},
    {Qt::Key_Insert, VK_INSERT},   {Qt::Key_Delete, VK_DELETE},
};

}  // namespace

std::uint16_t QtKeyToVirtualKey(int qtKey) {
  // Letters and digits have the same value on both sides, so Key_A stays 0x41.
  if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
    return static_cast<std::uint16_t>(qtKey);
  // Function keys are consecutive on both sides: F5 is 0x70 + 4 = 0x74.
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
    return static_cast<std::uint16_t>(VK_F1 + (qtKey - Qt::Key_F1));
  for (const KeyPair& pair : kNamedKeys)
    if (pair.qt == qtKey) return pair.vk;
  return 0;
}

// Each modifier adds its bit, so Shift with Ctrl gives 0x01 | 0x04 = 0x05.
TShiftState KeyShift(Qt::KeyboardModifiers modifiers) {
  TShiftState shift = 0;
  if (modifiers & Qt::ShiftModifier) shift |= ssShift;
  if (modifiers & Qt::AltModifier) shift |= ssAlt;
  if (modifiers & Qt::ControlModifier) shift |= ssCtrl;
  return shift;
}

TShiftState MouseShift(Qt::KeyboardModifiers modifiers, Qt::MouseButtons held) {
  TShiftState shift = KeyShift(modifiers);
  if (held & Qt::LeftButton) shift |= ssLeft;
  if (held & Qt::RightButton) shift |= ssRight;
  if (held & Qt::MiddleButton) shift |= ssMiddle;
  return shift;
}

TMouseButton ToMouseButton(Qt::MouseButton button) {
  if (button == Qt::RightButton) return mbRight;
  if (button == Qt::MiddleButton) return mbMiddle;
  // Any other button, side buttons included, counts as the left one.
  return mbLeft;
}

char KeyChar(const QString& text) {
  // Empty text, and text longer than one UTF-16 unit, counts as no character.
  if (text.size() != 1) return 0;
  std::string bytes = FromQString(text);
  return bytes.size() == 1 ? bytes[0] : 0;
}
