// The order a key travels in, as the class library has it: the window's menu shortcuts, then its
// dialog keys (Tab, Enter for the Default button, Esc for Cancel, F1 for help), then the form's
// preview and the control's OnKeyDown, then OnKeyPress with the character (#0 swallows it, another
// character replaces it), and last the widget itself.
#pragma once

#include <QKeyEvent>
#include <QWidget>

class TWinControl;

// Always uses the event up, so Qt passes no ignored key on to the parent a second time.
bool RouteKeyPress(TWinControl& control, QWidget& widget, QKeyEvent& event);
