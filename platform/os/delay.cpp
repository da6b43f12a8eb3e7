#include "platform/os/delay.h"

#include "platform/os/clock.h"

#include <chrono>
#include <thread>

void Delay(std::int32_t ms) {
  if (ms <= 0) return;
  if (FakeClock* fake = FakeClock::Installed()) {
    fake->AdvanceWithoutTimers(static_cast<std::uint64_t>(ms));
    return;
  }
  // The 64-bit count cannot wrap during the wait. Short sleeps keep the wait within a millisecond
  // without spinning a core.
  const std::uint64_t end = GetTickCount64() + static_cast<std::uint64_t>(ms);
  while (GetTickCount64() < end) std::this_thread::sleep_for(std::chrono::microseconds(250));
}
