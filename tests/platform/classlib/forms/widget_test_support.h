// Widget tests: one QApplication on the offscreen platform, every replaceable service swapped
// for a recorder before each test (an unanswered modal form fails the test), and helpers that
// drive controls with the events a user would cause.
#pragma once

#include <QKeyEvent>
#include <QMouseEvent>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/classlib/controls/TControl.h"
#include "platform/classlib/dialogs/file_dialogs.h"
#include "platform/classlib/dialogs/services.h"
#include "platform/classlib/forms/TForm.h"
#include "platform/classlib/forms/modal_service.h"

struct TestServices {
  std::shared_ptr<TModalAnswers> modal;
  std::shared_ptr<TFileDialogAnswers> fileDialogs;
  std::shared_ptr<THelpRecorder> help;
  std::shared_ptr<TMemoryClipboard> clipboard;
  std::vector<std::string> openedUrls;
  std::vector<std::pair<std::string, std::string>> errorBoxes;  // text, caption
};

// The recorders of the running test.
TestServices& Services();

// Assigns a lambda to an event: On(button->OnClick, [&](TObject*) { ... }).
template <class Event, class Handler>
void On(Event& event, Handler handler) {
  event = Event(std::move(handler));
}

// Makes Form the active one, as a click on its window would.
void Activate(TForm& form);
// Shows the form at a fixed place on the screen (and activates it).
void ShowAt(TForm& form, int left, int top);

// Mouse events sent straight to a control's widget; Held is the button set after the event.
void SendMouse(TControl& control, QEvent::Type type, QPoint local, Qt::MouseButton button,
               Qt::MouseButtons held, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Same, with the pointer at a screen position (it may lie over another window).
void SendMouseGlobal(TControl& control, QEvent::Type type, QPoint global, Qt::MouseButton button,
                     Qt::MouseButtons held, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// A left press and release at a point.
void Click(TControl& control, QPoint local = {2, 2}, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// A key press and release sent to a control's widget.
void Key(TControl& control, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
         const QString& text = {});
// Where a control's point lies on the screen.
QPoint Global(TControl& control, QPoint local);
