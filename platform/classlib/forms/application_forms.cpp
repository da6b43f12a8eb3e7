#include "platform/classlib/forms/application_forms.h"

#include <QEventLoop>
#include <QPointer>

#include "platform/classlib/controls/control_widgets.h"
#include "platform/classlib/dialogs/services.h"
#include "platform/classlib/forms/screen.h"

namespace {

struct FormsState {
  TForm* mainForm = nullptr;
  bool terminated = false;
  QEventLoop* loop = nullptr;
};

FormsState& state() {
  static FormsState instance;
  return instance;
}

}  // namespace

void RegisterCreatedForm(TForm* form) {
  InstallDesktopBeep();
  InstallDesktopErrorBox();
  if (!state().mainForm) state().mainForm = form;
}

TForm* MainForm() {
  return state().mainForm;
}

void FormDestroyed(TForm* form) {
  if (state().mainForm == form) state().mainForm = nullptr;
}

int RunApplication() {
  InstallApplicationErrorBox();
  InstallDesktopBeep();
  InstallDesktopErrorBox();
  FormsState& s = state();
  if (s.mainForm && !s.terminated) s.mainForm->Show();
  if (s.terminated || !s.mainForm) return 0;
  QEventLoop loop;
  s.loop = &loop;
  int code = loop.exec();
  s.loop = nullptr;
  return code;
}

void MinimizeApplication() {
  for (TForm* form : Screen().Forms())
    if (form->Visible()) form->Widget()->showMinimized();
}

void TerminateApplication() {
  state().terminated = true;
  if (state().loop) state().loop->quit();
}

bool ApplicationTerminated() {
  return state().terminated;
}

void DestroyApplicationForms() {
  for (int i = Application->ComponentCount() - 1; i >= 0; --i)
    if (dynamic_cast<TForm*>(Application->Components(i)))
      Application->RemoveComponent(Application->Components(i));
  state() = FormsState{};
}

void InstallApplicationErrorBox() {
  SetEventErrorHandler(nullptr);
}
