/*
 * Checks that a fake clock drives the tick counts while it exists and gives them back to the
 * system when it is destroyed, and that Delay moves it without firing timers. Only one may exist
 * at a time, so the tests keep each clock in a scope of its own.
 */
#include "platform/os/clock.h"
#include "platform/os/delay.h"
#include "platform/os/timer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

TEST(FakeClock, DrivesTheTickCountAndWrapsItLikeTheSystem) {
  // Starts 100 ms before the 32-bit count wraps. Advancing by 150 gives 2^32 + 50, which reads as
  // 50 in 32 bits and 0x100000032 in 64.
  FakeClock clock(0xFFFFFFFFull - 99);
  EXPECT_EQ(GetTickCount(), 0xFFFFFF9Cu);
  clock.Advance(150);
  EXPECT_EQ(GetTickCount(), 50u);
  EXPECT_EQ(GetTickCount64(), 0x100000032ull);
  EXPECT_THROW(FakeClock second, std::logic_error);
  EXPECT_EQ(FakeClock::Installed(), &clock);
}

TEST(FakeClock, SystemClockComesBackWhenItGoes) {
  { FakeClock clock(1'000'000'000'000ull); }
  EXPECT_EQ(FakeClock::Installed(), nullptr);
  // The fake time was about 31 years in milliseconds, far beyond the uptime of a real system.
  EXPECT_LT(GetTickCount64(), 1'000'000'000'000ull);
  const std::uint64_t a = GetTickCount64();
  EXPECT_GE(GetTickCount64(), a);
}

TEST(Delay, MovesTheFakeClockAndFiresNoTimer) {
  struct Case {
    std::int32_t ms;
    std::uint64_t moved;
  };
  for (const Case c : {Case{0, 0}, Case{-5, 0}, Case{250, 250}, Case{1, 1}}) {
    FakeClock clock(1000);
    Delay(c.ms);
    EXPECT_EQ(clock.NowMs(), 1000 + c.moved) << c.ms;
  }

  FakeClock clock;
  std::vector<std::uint64_t> ticks;
  TTimer timer;
  timer.SetInterval(100);
  timer.SetOnTimer([&] { ticks.push_back(clock.NowMs()); });
  // The ticks due at 100, 200 and 300 all pass in here without firing.
  Delay(350);
  EXPECT_TRUE(ticks.empty());
  clock.Advance(0);  // the missed ticks come as one, when the event loop runs again
  EXPECT_EQ(ticks, (std::vector<std::uint64_t>{350}));
}

TEST(Delay, NonPositiveWaitsReturnOnTheSystemClock) {
  Delay(0);
  Delay(-5);
  // The smallest 32-bit value, written as a difference because 2147483648 does not fit in an int.
  // Negating it would overflow.
  Delay(-2147483647 - 1);
  SUCCEED();
}

TEST(FakeClock, OtherThreadsReadItWhileTheTestAdvancesIt) {
  FakeClock clock;
  std::atomic<bool> done{false};
  std::atomic<long> backwards{0};
  std::thread reader([&] {
    std::uint64_t last = 0;
    while (!done.load()) {
      const std::uint64_t now = GetTickCount64();
      if (now < last) ++backwards;
      last = now;
    }
  });
  for (int i = 0; i < 20000; ++i) clock.Advance(1);
  done = true;
  reader.join();
  EXPECT_EQ(backwards.load(), 0);
  EXPECT_EQ(GetTickCount(), 20000u);
}
