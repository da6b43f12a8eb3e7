// The schedule behind every TTimer: which timers run, when each falls due, and firing them.
//
// GUI thread only. With the system clock one Qt timer wakes the event loop at the earliest due
// time; with a FakeClock the test's Advance fires the timers. Either way a timer fires only when
// no timer handler is running; a timer that falls due meanwhile fires once after it (missed ticks
// are not made up, like the system's timer messages).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class TTimer;

class TimerScheduler {
 public:
  static TimerScheduler& Instance();

  // Starts the full interval again from now; the timer then ticks every intervalMs.
  void Start(const TTimer& timer, std::uint32_t intervalMs);
  void Stop(const TTimer& timer);

  std::optional<std::uint64_t> EarliestDue() const;
  // Fires the running timer that is due first, if it is due at now and no handler runs.
  // Returns whether one fired.
  bool FireEarliestDue(std::uint64_t now);
  bool InsideHandler() const { return handlerDepth_ > 0; }

  // The clock jumped from oldNow to newNow (a fake clock came or went): keeps each timer's
  // remaining time.
  void ClockChanged(std::uint64_t oldNow, std::uint64_t newNow);

 private:
  struct Entry {
    const TTimer* timer;
    std::uint32_t interval;
    std::uint64_t due;
    std::uint64_t order;
  };

  TimerScheduler() = default;
  std::vector<Entry>::iterator Find(const TTimer& timer);
  std::size_t EarliestIndex() const;  // entries_ not empty
  void RunHandler(const std::function<void()>& handler);
  void WakeSystemTimers();
  void ArmWakeUp();

  std::vector<Entry> entries_;
  std::uint64_t nextOrder_ = 0;
  int handlerDepth_ = 0;
};
