// Events: reassignable method pointers. An event holds the handler to call and, when it was bound
// to a published method (by a stored layout or by code), that method's name.
#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/classlib/base/objects.h"

template <class Signature>
class TEvent;

template <class... Args>
class TEvent<void(Args...)> {
 public:
  using Handler = std::function<void(Args...)>;

  TEvent() = default;
  TEvent(std::nullptr_t) {}
  TEvent(Handler handler, std::string methodName = {})
      : handler_(std::move(handler)), methodName_(std::move(methodName)) {}
  // Any callable of the event's signature: Button->OnClick = [](TObject*) { ... };
  template <class F>
  requires(!std::is_same_v<std::remove_cvref_t<F>, TEvent> &&
           !std::is_same_v<std::remove_cvref_t<F>, Handler> && std::is_invocable_r_v<void, F&, Args...>)
      TEvent(F&& handler, std::string methodName = {})
      : handler_(std::forward<F>(handler)), methodName_(std::move(methodName)) {}
  // Binds a method of an object: TNotifyEvent(this, &TFBank::OpenClick, "OpenClick").
  template <class C>
  TEvent(C* object, void (C::*method)(Args...), std::string methodName = {})
      : handler_([object, method](Args... args) { (object->*method)(std::forward<Args>(args)...); }),
        methodName_(std::move(methodName)) {}

  explicit operator bool() const { return static_cast<bool>(handler_); }
  // Calling an unassigned event does nothing, as the library's "if Assigned then call" does.
  void operator()(Args... args) const {
    if (handler_) handler_(std::forward<Args>(args)...);
  }
  const std::string& MethodName() const { return methodName_; }

 private:
  Handler handler_;
  std::string methodName_;
};

using TNotifyEvent = TEvent<void(TObject* Sender)>;
