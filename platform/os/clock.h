// The one millisecond clock of the program: GetTickCount, timers, Delay and auto-repeat all read it.
//
// The system clock is monotonic and counts from the first use of the clock in this process.
// GetTickCount gives its low 32 bits (so it wraps after about 49.7 days, as callers comparing tick
// counts must expect); GetTickCount64 never wraps. Both may be called from any thread.
#pragma once

#include <cstdint>

std::uint32_t GetTickCount();
std::uint64_t GetTickCount64();

// Test double. While one is alive, the clock stands still except when the test advances it, and
// timers fire only from Advance, on the calling (GUI) thread. Install it on the GUI thread before
// threads read the clock; only one may be alive at a time (a second one throws std::logic_error).
// Timers armed when it is installed or removed keep the time they still had to run.
class FakeClock {
 public:
  explicit FakeClock(std::uint64_t startMs = 0);
  ~FakeClock();
  FakeClock(const FakeClock&) = delete;
  FakeClock& operator=(const FakeClock&) = delete;

  // Moves time forward by ms. Every timer that falls due on the way fires at its due time, in time
  // order (timers due at the same time in the order they were started), one after another, never
  // inside another timer handler: called from a timer handler, it only moves the time, and the
  // timers that fell due fire at the next Advance outside the handler.
  void Advance(std::uint64_t ms);
  // Moves time forward without firing anything (what Delay does).
  void AdvanceWithoutTimers(std::uint64_t ms);
  std::uint64_t NowMs() const;

  // The installed fake clock, or nullptr while the system clock runs.
  static FakeClock* Installed();
};
