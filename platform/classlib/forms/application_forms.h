// The application's forms: CreateForm makes a form owned by Application (hidden, OnCreate run at
// once; the first one becomes MainForm), Run shows the main form and processes messages until it
// closes. Exceptions that reach the event loop go to Application->ShowException.
#pragma once

#include "platform/classlib/base/application.h"
#include "platform/classlib/forms/TForm.h"

// Makes a form of class T owned by Owner and runs its OnCreate (forms made at run time use this).
template <class T, class... Args>
T* MakeForm(TComponent& owner, Args&&... args) {
  T* form = CreateComponent<T>(owner, std::forward<Args>(args)...);
  form->OnCreate(form);
  return form;
}

void RegisterCreatedForm(TForm* form);

template <class T, class... Args>
T* CreateForm(Args&&... args) {
  T* form = CreateComponent<T>(*Application, std::forward<Args>(args)...);
  RegisterCreatedForm(form);
  form->OnCreate(form);
  return form;
}

TForm* MainForm();
// Shows the main form and runs the event loop until it closes; returns the exit code.
int RunApplication();
// Application.Minimize: every shown form goes to the desktop's task bar, the program carries on.
// The forms keep their WindowState, as under the whole application minimised, so a bank record
// stores as minimised only a window the user minimised itself.
void MinimizeApplication();
// Ends RunApplication once the current event is done.
void TerminateApplication();
bool ApplicationTerminated();
// Destroys every form Application owns (tests, and the end of the program).
void DestroyApplicationForms();
// Sends exceptions from event handlers to Application's OnException or error box again.
void InstallApplicationErrorBox();
// Called by a form's destructor.
void FormDestroyed(TForm* form);
