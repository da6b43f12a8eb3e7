#include "widget_test_support.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>

#include "platform/classlib/base/application.h"
#include "platform/classlib/controls/control_widgets.h"
#include "platform/classlib/controls/keystate.h"
#include "platform/classlib/dragdrop/drag_manager.h"
#include "platform/classlib/forms/application_forms.h"
#include "platform/classlib/forms/screen.h"

namespace {

TestServices& current() {
  static TestServices services;
  return services;
}

class TestErrorBox : public ErrorBox {
  void Show(const std::string& text, const std::string& caption) override {
    current().errorBoxes.emplace_back(text, caption);
  }
};

// Fresh recorders before every test; the forms of a test go with it.
class ServiceReset : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override {
    TestServices& s = current();
    s = TestServices{};
    s.modal = std::make_shared<TModalAnswers>();
    s.modal->OnUnanswered([](const std::string& message) { ADD_FAILURE() << message; });
    SetModalService(s.modal);
    s.fileDialogs = std::make_shared<TFileDialogAnswers>();
    SetFileDialogService(s.fileDialogs);
    s.help = std::make_shared<THelpRecorder>();
    SetHelpService(s.help);
    s.clipboard = std::make_shared<TMemoryClipboard>();
    SetClipboard(s.clipboard);
    SetUrlOpener([](const std::string& url) {
      current().openedUrls.push_back(url);
      return true;
    });
    SetErrorBox(std::make_unique<TestErrorBox>());
    SetEventErrorHandler(nullptr);
    SetKeyStateService(nullptr);
  }
  void OnTestEnd(const testing::TestInfo&) override {
    DragManager().Cancel();
    DestroyApplicationForms();
    Screen().SetCursor(0);
  }
};

QPointF Local(TControl& control, QPoint global) {
  return QPointF(control.Widget()->mapFromGlobal(global));
}

}  // namespace

TestServices& Services() {
  return current();
}

void Activate(TForm& form) {
  QApplication::setActiveWindow(form.Widget());
  Screen().Activate(&form);
}

void ShowAt(TForm& form, int left, int top) {
  form.SetBounds(left, top, form.Width(), form.Height());
  form.Show();
  Activate(form);
}

QPoint Global(TControl& control, QPoint local) {
  return control.Widget()->mapToGlobal(local);
}

void SendMouse(TControl& control, QEvent::Type type, QPoint local, Qt::MouseButton button,
               Qt::MouseButtons held, Qt::KeyboardModifiers modifiers) {
  SendMouseGlobal(control, type, Global(control, local), button, held, modifiers);
}

void SendMouseGlobal(TControl& control, QEvent::Type type, QPoint global, Qt::MouseButton button,
                     Qt::MouseButtons held, Qt::KeyboardModifiers modifiers) {
  QMouseEvent event(type, Local(control, global), QPointF(global), button, held, modifiers);
  QApplication::sendEvent(control.Widget(), &event);
}

void Click(TControl& control, QPoint local, Qt::KeyboardModifiers modifiers) {
  SendMouse(control, QEvent::MouseButtonPress, local, Qt::LeftButton, Qt::LeftButton, modifiers);
  SendMouse(control, QEvent::MouseButtonRelease, local, Qt::LeftButton, Qt::NoButton, modifiers);
}

void Key(TControl& control, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text) {
  QString typed = text;
  if (typed.isEmpty() && key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde &&
      !(modifiers & Qt::ControlModifier)) {
    typed = QString(QChar(key));
    if (!(modifiers & Qt::ShiftModifier)) typed = typed.toLower();
  }
  if (typed.isEmpty() && key == Qt::Key_Return) typed = "\r";
  if (typed.isEmpty() && key == Qt::Key_Escape) typed = QString(QChar(27));
  QKeyEvent press(QEvent::KeyPress, key, modifiers, typed);
  QApplication::sendEvent(control.Widget(), &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers, typed);
  QApplication::sendEvent(control.Widget(), &release);
}

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QApplication::setFont(QFont("DejaVu Sans", 8));
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new ServiceReset);
  return RUN_ALL_TESTS();
}
