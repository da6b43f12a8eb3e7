// The class library's timer.
//
// It ticks every Interval ms while it is Enabled, has a non-zero Interval and an OnTimer handler.
// Ticks come only from the event loop (or FakeClock::Advance), on the GUI thread, never while
// another timer handler runs: a tick that falls due meanwhile comes once, after that handler.
// Enabling a disabled timer, a new Interval, or assigning OnTimer (even the same one) starts the
// full interval again; setting Enabled or Interval to the value it has changes nothing.
// An exception from OnTimer goes to the dispatch error handler (messages.h); the timer keeps
// running. GUI thread only.
#pragma once

#include <cstdint>
#include <functional>

using TimerEvent = std::function<void()>;

class TTimer {
 public:
  TTimer();
  virtual ~TTimer();
  TTimer(const TTimer&) = delete;
  TTimer& operator=(const TTimer&) = delete;

  std::uint32_t Interval() const { return interval_; }
  void SetInterval(std::uint32_t ms);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  const TimerEvent& OnTimer() const { return onTimer_; }
  void SetOnTimer(TimerEvent handler);

 private:
  void Restart();

  std::uint32_t interval_ = 1000;
  bool enabled_ = true;
  TimerEvent onTimer_;
};
