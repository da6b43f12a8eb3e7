#include "platform/classlib/controls/key_routing.h"

#include "platform/classlib/base/qt_text.h"
#include "platform/classlib/controls/TWinControl.h"
#include "platform/classlib/controls/keys.h"
#include "platform/classlib/forms/TForm.h"

namespace {

// The widget gets the event directly: no other filter, no propagation. A key the widget ignores
// is still used up: it must not reach the parent's filter and be routed a second time.
void Deliver(QWidget& widget, QKeyEvent& event) {
  static_cast<QObject&>(widget).event(&event);
  event.accept();
}

void DeliverReplaced(QWidget& widget, QKeyEvent& event, char replacement) {
  QString text = ToQString(std::string(1, replacement));
  int qtKey = event.key();
  if (text.size() == 1 && text[0].isPrint()) qtKey = text[0].toUpper().unicode();
  QKeyEvent replaced(QEvent::KeyPress, qtKey, event.modifiers(), text, event.isAutoRepeat());
  Deliver(widget, replaced);
  event.accept();
}

bool KeyDown(TWinControl& control, TForm* form, std::uint16_t& vk, TShiftState shift) {
  if (form && form != &control && form->KeyPreview() && form->HandleKeyDown(vk, shift)) return true;
  if (vk == 0) return true;
  return control.HandleKeyDown(vk, shift) || vk == 0;
}

bool KeyPress(TWinControl& control, TForm* form, char& ch) {
  if (form && form != &control && form->KeyPreview()) form->HandleKeyPress(ch);
  if (ch == 0) return true;
  control.HandleKeyPress(ch);
  return ch == 0;
}

}  // namespace

bool RouteKeyPress(TWinControl& control, QWidget& widget, QKeyEvent& event) {
  TForm* form = control.ParentForm();
  std::uint16_t vk = QtKeyToVirtualKey(event.key());
  TShiftState shift = KeyShift(event.modifiers());
  if (form && vk && form->HandleShortCut(vk, shift, &control)) return true;
  if (form && vk && form->HandleDialogKey(control, vk, shift)) return true;
  if (vk && KeyDown(control, form, vk, shift)) return true;
  char ch = KeyChar(event.text());
  // Ctrl and a letter types its control character (Ctrl+V is 22), whatever text Qt gave it.
  if (ch == 0 && shift == ssCtrl && vk >= 'A' && vk <= 'Z') ch = static_cast<char>(vk - 'A' + 1);
  char original = ch;
  if (ch != 0 && KeyPress(control, form, ch)) return true;
  if (ch != original) {
    DeliverReplaced(widget, event, ch);
  } else {
    Deliver(widget, event);
  }
  return true;
}
