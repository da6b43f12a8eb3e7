#include "platform/os/clock.h"

#include "platform/os/timer_scheduler.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <stdexcept>

namespace {

std::atomic<FakeClock*> installedFake{nullptr};
std::atomic<std::uint64_t> fakeNow{0};

std::uint64_t systemNowMs() {
  using namespace std::chrono;
  static const steady_clock::time_point origin = steady_clock::now();
  return static_cast<std::uint64_t>(duration_cast<milliseconds>(steady_clock::now() - origin).count());
}

}  // namespace

std::uint64_t GetTickCount64() {
  if (installedFake.load(std::memory_order_acquire)) return fakeNow.load(std::memory_order_acquire);
  return systemNowMs();
}

std::uint32_t GetTickCount() {
  return static_cast<std::uint32_t>(GetTickCount64());
}

FakeClock::FakeClock(std::uint64_t startMs) {
  if (Installed()) throw std::logic_error("A fake clock is installed already");
  const std::uint64_t before = GetTickCount64();
  fakeNow.store(startMs, std::memory_order_release);
  installedFake.store(this, std::memory_order_release);
  TimerScheduler::Instance().ClockChanged(before, startMs);
}

FakeClock::~FakeClock() {
  const std::uint64_t before = NowMs();
  installedFake.store(nullptr, std::memory_order_release);
  TimerScheduler::Instance().ClockChanged(before, systemNowMs());
}

void FakeClock::Advance(std::uint64_t ms) {
  const std::uint64_t target = NowMs() + ms;
  TimerScheduler& scheduler = TimerScheduler::Instance();
  while (!scheduler.InsideHandler()) {
    const std::optional<std::uint64_t> due = scheduler.EarliestDue();
    if (!due || *due > target) break;
    fakeNow.store(std::max(NowMs(), *due), std::memory_order_release);
    scheduler.FireEarliestDue(NowMs());
  }
  fakeNow.store(std::max(NowMs(), target), std::memory_order_release);
}

void FakeClock::AdvanceWithoutTimers(std::uint64_t ms) {
  fakeNow.store(NowMs() + ms, std::memory_order_release);
}

std::uint64_t FakeClock::NowMs() const {
  return fakeNow.load(std::memory_order_acquire);
}

FakeClock* FakeClock::Installed() {
  return installedFake.load(std::memory_order_acquire);
}
