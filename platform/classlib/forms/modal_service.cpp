#include "platform/classlib/forms/modal_service.h"

#include <QEventLoop>

#include "platform/classlib/base/exceptions.h"
#include "platform/classlib/base/text.h"
#include "platform/classlib/forms/TForm.h"

namespace {

std::shared_ptr<TModalService>& current() {
  static std::shared_ptr<TModalService> service = std::make_shared<TEventLoopModal>();
  return service;
}

}  // namespace

TModalService& ModalService() {
  return *current();
}

void SetModalService(std::shared_ptr<TModalService> service) {
  current() = service ? std::move(service) : std::make_shared<TEventLoopModal>();
}

void TEventLoopModal::Wait(TForm& form) {
  if (form.ModalDone()) return;
  QEventLoop loop;
  form.SetModalExit([&loop] { loop.quit(); });
  loop.exec();
  form.SetModalExit(nullptr);
}

const int* TModalAnswers::FixedResult(const TForm& form) const {
  for (const auto& [name, result] : results_)
    if (SameText(name, form.Name()) || SameText(name, form.ClassName())) return &result;
  return nullptr;
}

void TModalAnswers::Wait(TForm& form) {
  std::string name = form.Name().empty() ? form.ClassName() : form.Name();
  shown_.push_back(name);
  if (callback_) callback_(form);
  if (!form.ModalDone())
    if (const int* result = FixedResult(form)) form.SetModalResult(*result);
  if (form.ModalDone()) return;
  form.AbortModal(mrCancel);
  std::string message = "No answer for the modal form " + name;
  if (!unanswered_) throw Exception(message);
  unanswered_(message);
}
