#include "platform/os/messages.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <atomic>
#include <deque>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <unordered_map>

namespace {

struct PostedMessage {
  HWND handle;
  TMessage message;
};

void clearWakePending();

// Lives on the GUI thread; one custom event wakes it for a whole batch of posts.
class Dispatcher : public QObject {
 public:
  static constexpr QEvent::Type kWakeEvent = QEvent::Type(QEvent::User + 0x3C3);
  bool event(QEvent* e) override {
    if (e->type() != kWakeEvent) return QObject::event(e);
    // Cleared before delivering, so that a post made while a handler runs a modal loop wakes that
    // inner loop instead of waiting for this (blocked) delivery to come back.
    clearWakePending();
    DispatchPostedMessages();
    return true;
  }
};

struct Registry {
  std::mutex lock;
  HWND nextHandle = 1;
  std::unordered_map<HWND, std::shared_ptr<MessageHandler>> windows;
  std::deque<PostedMessage> queue;
  bool wakePending = false;
  DispatchErrorHandler onError;
  std::unique_ptr<Dispatcher> dispatcher;
};

Registry& registry() {
  static Registry instance;
  return instance;
}

void wakeDispatcher(Registry& r) {
  if (r.dispatcher) QCoreApplication::postEvent(r.dispatcher.get(), new QEvent(Dispatcher::kWakeEvent));
}

void clearWakePending() {
  Registry& r = registry();
  std::lock_guard guard(r.lock);
  r.wakePending = false;
}

DispatchErrorHandler currentErrorHandler() {
  Registry& r = registry();
  std::lock_guard guard(r.lock);
  return r.onError;
}

}  // namespace

HWND AllocateHWnd(MessageHandler handler) {
  Registry& r = registry();
  std::lock_guard guard(r.lock);
  if (!r.dispatcher && QCoreApplication::instance()) {
    r.dispatcher = std::make_unique<Dispatcher>();
    if (!r.queue.empty()) wakeDispatcher(r);
  }
  HWND handle = r.nextHandle++;
  r.windows.emplace(handle, std::make_shared<MessageHandler>(std::move(handler)));
  return handle;
}

void DeallocateHWnd(HWND handle) {
  Registry& r = registry();
  std::lock_guard guard(r.lock);
  r.windows.erase(handle);
  std::erase_if(r.queue, [handle](const PostedMessage& p) { return p.handle == handle; });
}

bool PostMessage(HWND handle, UINT msg, WPARAM wParam, LPARAM lParam) {
  Registry& r = registry();
  std::lock_guard guard(r.lock);
  if (!r.windows.contains(handle)) return false;
  r.queue.push_back({handle, TMessage{msg, wParam, lParam, 0}});
  if (!r.wakePending) {
    r.wakePending = true;
    wakeDispatcher(r);
  }
  return true;
}

// Takes one message at a time from the shared queue, so a modal loop opened by a handler goes on
// delivering in post order.
void DispatchPostedMessages() {
  Registry& r = registry();
  for (;;) {
    TMessage message;
    std::shared_ptr<MessageHandler> handler;
    {
      std::lock_guard guard(r.lock);
      if (r.queue.empty()) {
        r.wakePending = false;
        return;
      }
      PostedMessage posted = r.queue.front();
      r.queue.pop_front();
      auto it = r.windows.find(posted.handle);
      if (it == r.windows.end()) continue;
      message = posted.message;
      handler = it->second;
    }
    RunReportingErrors([&] { (*handler)(message); });
  }
}

void RunReportingErrors(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& e) {
    ReportDispatchError(e);
  } catch (...) {
    ReportDispatchError(std::runtime_error("Unknown error"));
  }
}

void ReportDispatchError(const std::exception& error) {
  // Copied out of the lock: the handler shows a modal box that may post or reinstall handlers.
  DispatchErrorHandler onError = currentErrorHandler();
  if (onError) onError(error);
}

void SetDispatchErrorHandler(DispatchErrorHandler handler) {
  Registry& r = registry();
  std::lock_guard guard(r.lock);
  r.onError = std::move(handler);
}
