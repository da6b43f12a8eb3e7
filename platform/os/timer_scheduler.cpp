#include "platform/os/timer_scheduler.h"

#include "platform/os/clock.h"
#include "platform/os/messages.h"
#include "platform/os/timer.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <climits>

namespace {

// Tracks the wake-up timer without keeping it alive past the application object.
QPointer<QTimer>& wakeUpTimer() {
  static QPointer<QTimer> timer;
  return timer;
}

}  // namespace

TimerScheduler& TimerScheduler::Instance() {
  static TimerScheduler instance;
  return instance;
}

std::vector<TimerScheduler::Entry>::iterator TimerScheduler::Find(const TTimer& timer) {
  return std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.timer == &timer; });
}

void TimerScheduler::Start(const TTimer& timer, std::uint32_t intervalMs) {
  const Entry entry{&timer, intervalMs, GetTickCount64() + intervalMs, nextOrder_++};
  auto it = Find(timer);
  if (it == entries_.end()) {
    entries_.push_back(entry);
  } else {
    *it = entry;
  }
  ArmWakeUp();
}

void TimerScheduler::Stop(const TTimer& timer) {
  auto it = Find(timer);
  if (it == entries_.end()) return;
  entries_.erase(it);
  ArmWakeUp();
}

std::size_t TimerScheduler::EarliestIndex() const {
  const auto earliest = std::min_element(
      entries_.begin(), entries_.end(),
      [](const Entry& a, const Entry& b) { return a.due != b.due ? a.due < b.due : a.order < b.order; });
  return static_cast<std::size_t>(earliest - entries_.begin());
}

std::optional<std::uint64_t> TimerScheduler::EarliestDue() const {
  if (entries_.empty()) return std::nullopt;
  return entries_[EarliestIndex()].due;
}

bool TimerScheduler::FireEarliestDue(std::uint64_t now) {
  if (InsideHandler() || entries_.empty()) return false;
  Entry& entry = entries_[EarliestIndex()];
  if (entry.due > now) return false;
  // Rescheduled before the handler runs, so whatever the handler does to its timer wins.
  entry.due = now + entry.interval;
  entry.order = nextOrder_++;
  // A copy: the handler may reassign OnTimer or destroy its own timer (and with it the entry).
  const std::function<void()> handler = entry.timer->OnTimer();
  RunHandler(handler);
  ArmWakeUp();
  return true;
}

void TimerScheduler::RunHandler(const std::function<void()>& handler) {
  struct DepthScope {
    int& depth;
    explicit DepthScope(int& d) : depth(d) { ++depth; }
    ~DepthScope() { --depth; }
  };
  // The scope ends before the error is reported: timers may tick while the error box is up.
  RunReportingErrors([&] {
    DepthScope scope(handlerDepth_);
    if (handler) handler();
  });
}

void TimerScheduler::ClockChanged(std::uint64_t oldNow, std::uint64_t newNow) {
  for (Entry& e : entries_) e.due = newNow + (e.due > oldNow ? e.due - oldNow : 0);
  ArmWakeUp();
}

void TimerScheduler::WakeSystemTimers() {
  // One pass per wake-up with the time of the wake-up: handlers slower than their interval
  // cannot keep the event loop from other events.
  const std::uint64_t now = GetTickCount64();
  while (FireEarliestDue(now)) {
  }
  ArmWakeUp();
}

// With the system clock, points the one Qt timer at the earliest due time. While a handler runs
// nothing is armed; the firing that called the handler re-arms when it returns.
void TimerScheduler::ArmWakeUp() {
  QPointer<QTimer>& timer = wakeUpTimer();
  if (FakeClock::Installed() || entries_.empty()) {
    if (timer) timer->stop();
    return;
  }
  if (InsideHandler() || !QCoreApplication::instance()) return;
  if (!timer) {
    timer = new QTimer(QCoreApplication::instance());
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer, &QTimer::timeout, [this] { WakeSystemTimers(); });
  }
  const std::uint64_t now = GetTickCount64();
  const std::uint64_t due = *EarliestDue();
  const std::uint64_t wait = due > now ? due - now : 0;
  timer->start(static_cast<int>(std::min<std::uint64_t>(wait, INT_MAX)));
}
