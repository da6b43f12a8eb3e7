/*
 * Funnels each property change into Restart, which either schedules the timer or stops it.
 */
#include "platform/os/timer.h"

#include "platform/os/timer_scheduler.h"

// Makes sure the schedule outlives timers that are static objects themselves.
TTimer::TTimer() {
  TimerScheduler::Instance();
}

TTimer::~TTimer() {
  TimerScheduler::Instance().Stop(*this);
}

void TTimer::SetInterval(std::uint32_t ms) {
  if (ms == interval_) return;
  interval_ = ms;
  Restart();
}

void TTimer::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  Restart();
}

void TTimer::SetOnTimer(TimerEvent handler) {
  // Function objects can't be compared for equality, so there is no early return as in the other
  // setters.
  onTimer_ = std::move(handler);
  Restart();
}

void TTimer::Restart() {
  TimerScheduler& scheduler = TimerScheduler::Instance();
  // All three conditions must hold; losing one stops the timer.
  if (enabled_ && interval_ != 0 && onTimer_) {
    scheduler.Start(*this, interval_);
  } else {
    scheduler.Stop(*this);
  }
}
