#include "platform/mmsystem/driver_messages.h"

#include <QCoreApplication>
#include <QThread>

namespace {

// Read and written on the GUI thread only: other threads reach it through the event loop.
std::unique_ptr<DriverMessageListener>& InstalledListener() {
  static std::unique_ptr<DriverMessageListener> listener;
  return listener;
}

// A listener's failure stays here: it never crosses the event loop or a backend thread.
void Deliver(const std::string& text) noexcept {
  try {
    if (DriverMessageListener* listener = InstalledListener().get()) listener->Heard(text);
  } catch (...) {
  }
}

}  // namespace

std::unique_ptr<DriverMessageListener> SetDriverMessageListener(
    std::unique_ptr<DriverMessageListener> listener) {
  InstalledListener().swap(listener);
  return listener;
}

void ReportDriverMessage(const std::string& text) noexcept {
  try {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() == app->thread()) {
      Deliver(text);
      return;
    }
    QMetaObject::invokeMethod(
        app, [text] { Deliver(text); }, Qt::QueuedConnection);
  } catch (...) {
    // Out of memory on a backend thread: the message is lost, the thread goes on.
  }
}
