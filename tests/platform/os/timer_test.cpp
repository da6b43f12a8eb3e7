/*
 * Runs TTimer against a FakeClock, whose Advance moves time forward and fires the timers that fall
 * due, so tick times can be compared exactly. The tests cover what restarts an interval, the order
 * of ticks, and handlers that block, throw, or replace and destroy their timer. Only the last test
 * uses a real event loop.
 */
#include "platform/os/timer.h"
#include "platform/os/clock.h"
#include "platform/os/delay.h"
#include "platform/os/messages.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Times = std::vector<std::uint64_t>;

// A timer whose ticks are recorded with the fake time they came at.
struct RecordingTimer {
  explicit RecordingTimer(FakeClock& clock, std::uint32_t interval) : clock(clock) {
    // Plain clock would name the constructor's parameter, which isn't captured; this-> reaches the
    // member. Since the handler holds this, the object must not be copied or moved.
    handler = [this] { ticks.push_back(this->clock.NowMs()); };
    timer.SetInterval(interval);
    timer.SetOnTimer(handler);
  }
  FakeClock& clock;
  // Kept so that a test can set the very same handler again.
  TimerEvent handler;
  Times ticks;
  // Declared last so that it is destroyed first, while the handler and the tick list it uses still
  // exist.
  TTimer timer;
};

}  // namespace

TEST(TTimer, DefaultsAndNoTicksWithoutAHandler) {
  FakeClock clock;
  TTimer timer;
  EXPECT_EQ(timer.Interval(), 1000u);
  EXPECT_TRUE(timer.Enabled());
  // Time spent without a handler doesn't count: the interval starts when the handler is set at
  // 5000, so ticks come at 6000 and 7000, and the clock stops at 7500.
  clock.Advance(5000);
  Times ticks;
  timer.SetOnTimer([&] { ticks.push_back(clock.NowMs()); });
  clock.Advance(2500);
  EXPECT_EQ(ticks, (Times{6000, 7000}));
}

TEST(TTimer, RestartsEveryHundredMsGiveOneTickFourHundredMsAfterTheLast) {
  // The send timer: a one-shot 400 ms timer restarted by each refresh.
  FakeClock clock;
  Times ticks;
  TTimer timer;
  timer.SetEnabled(false);
  timer.SetInterval(400);
  timer.SetOnTimer([&] {
    // Switching itself off makes the timer one-shot; otherwise it would tick again at 1300.
    timer.SetEnabled(false);
    ticks.push_back(clock.NowMs());
  });
  // Restarts happen at 0, 100, up to 500. None of the earlier 400 ms spans can finish, and the
  // last ends at 500 + 400 = 900.
  for (int step = 0; step < 6; ++step) {
    timer.SetEnabled(false);
    timer.SetEnabled(true);
    clock.Advance(100);
  }
  clock.Advance(2000);
  EXPECT_EQ(ticks, (Times{900}));
}

TEST(TTimer, WhichChangesRestartTheInterval) {
  // A 400 ms timer started at 0 is changed at 300.
  struct Case {
    std::string name;
    std::function<void(RecordingTimer&)> change;
    Times ticks;
  };
  // A change that restarts the timer counts from 300: setting the handler again gives 300 + 400 =
  // 700, a new interval of 500 gives 800. Setting Enabled or Interval to the value it already has
  // leaves the tick at 400 in place.
  const std::vector<Case> cases = {
      {"nothing", [](RecordingTimer&) {}, {400, 800, 1200, 1600, 2000}},
      {"Enabled set true again",
       [](RecordingTimer& r) { r.timer.SetEnabled(true); },
       {400, 800, 1200, 1600, 2000}},
      {"the same Interval",
       [](RecordingTimer& r) { r.timer.SetInterval(400); },
       {400, 800, 1200, 1600, 2000}},
      {"a new Interval", [](RecordingTimer& r) { r.timer.SetInterval(500); }, {800, 1300, 1800}},
      {"the same OnTimer", [](RecordingTimer& r) { r.timer.SetOnTimer(r.handler); }, {700, 1100, 1500, 1900}},
      {"disabled and enabled",
       [](RecordingTimer& r) {
         r.timer.SetEnabled(false);
         r.timer.SetEnabled(true);
       },
       {700, 1100, 1500, 1900}},
      {"disabled", [](RecordingTimer& r) { r.timer.SetEnabled(false); }, {}},
      {"Interval 0", [](RecordingTimer& r) { r.timer.SetInterval(0); }, {}},
      {"no OnTimer", [](RecordingTimer& r) { r.timer.SetOnTimer(nullptr); }, {}},
  };
  for (const Case& c : cases) {
    FakeClock clock;
    RecordingTimer r(clock, 400);
    clock.Advance(300);
    c.change(r);
    clock.Advance(1700);
    EXPECT_EQ(r.ticks, c.ticks) << c.name;
  }
}

TEST(TTimer, TimersFireInTimeOrderAndTiesInStartOrder) {
  FakeClock clock;
  std::string log;
  const auto logger = [&](const char* name) {
    return [&log, &clock, name] { log += name + std::to_string(clock.NowMs()) + " "; };
  };
  TTimer a, b, c;
  a.SetInterval(300);
  b.SetInterval(200);
  c.SetInterval(300);
  a.SetOnTimer(logger("a"));
  b.SetOnTimer(logger("b"));
  c.SetOnTimer(logger("c"));
  // Both a and c are due at 300, and a goes first because it was set up first. The next tick of b
  // comes at 400, while the next ones of a and c would come at 600, past the end.
  clock.Advance(500);
  EXPECT_EQ(log, "b200 a300 c300 b400 ");
}

TEST(TTimer, NoTickInsideAnotherHandler) {
  FakeClock clock;
  std::string log;
  int depth = 0;
  int deepest = 0;
  TTimer slow, other;
  const auto enter = [&](const char* name) {
    // The handlers lower depth again on their way out, so deepest goes above 1 only if one handler
    // runs inside another.
    deepest = std::max(deepest, ++depth);
    log += name + std::to_string(clock.NowMs()) + " ";
  };
  slow.SetInterval(100);
  slow.SetOnTimer([&] {
    enter("slow");
    if (clock.NowMs() == 100) Delay(250);           // blocks past other's due time and its own
    if (clock.NowMs() == 450) clock.Advance(1000);  // a test advancing inside a handler only moves time
    --depth;
  });
  other.SetInterval(150);
  other.SetOnTimer([&] {
    enter("other");
    --depth;
  });
  // The tick at 100 lasts until 350. By then other has missed 150 and 300, and slow has missed 200
  // and 300, yet each ticks once at 350. The tick at 450 then pushes the time to 1450, where
  // other, due at 500, runs.
  clock.Advance(500);
  EXPECT_EQ(deepest, 1);
  // Ticks missed while a handler ran come once, after it, at the time the loop got back.
  EXPECT_EQ(log, "slow100 other350 slow350 slow450 other1450 ");
  // The advance above ran up to 500, and slow's next tick was due at 550. A further advance, even
  // by 0, lets it run at the present time of 1450.
  clock.Advance(0);
  EXPECT_EQ(log, "slow100 other350 slow350 slow450 other1450 slow1450 ");
}

TEST(TTimer, HandlerExceptionsGoToTheErrorHandlerAndTheTimerRuns) {
  FakeClock clock;
  std::vector<std::string> errors;
  SetDispatchErrorHandler([&](const std::exception& e) { errors.emplace_back(e.what()); });
  int ticks = 0;
  TTimer timer;
  timer.SetInterval(100);
  timer.SetOnTimer([&] {
    if (++ticks == 1) throw std::runtime_error("Range check error");
  });
  clock.Advance(300);
  // The error handler refers to the local errors list, so it has to be removed before the test
  // returns.
  SetDispatchErrorHandler(nullptr);
  EXPECT_EQ(ticks, 3);
  EXPECT_EQ(errors, (std::vector<std::string>{"Range check error"}));
}

TEST(TTimer, HandlerMayReplaceOrDestroyItsOwnTimer) {
  FakeClock clock;
  Times ticks;
  auto timer = std::make_unique<TTimer>();
  timer->SetInterval(100);
  // At 100 the handler replaces itself while it is running, and at 200 its successor destroys the
  // timer from within. Both calls must finish normally, and the remaining 800 ms must bring no
  // tick.
  timer->SetOnTimer([&] {
    ticks.push_back(clock.NowMs());
    timer->SetOnTimer([&] {
      ticks.push_back(clock.NowMs());
      timer.reset();
    });
  });
  clock.Advance(1000);
  EXPECT_EQ(timer, nullptr);
  EXPECT_EQ(ticks, (Times{100, 200}));
}

TEST(TTimer, KeepsItsRemainingTimeWhenAFakeClockIsInstalled) {
  int ticks = 0;
  TTimer timer;  // started on the system clock (no event loop here, so it never fires there)
  timer.SetOnTimer([&] { ++ticks; });
  // The new clock starts at an unrelated 50000. The timer carries over the time it still had to
  // wait, about 1000 ms, and not its old due time, so it fires on the second 500.
  FakeClock clock(50'000);
  clock.Advance(500);
  EXPECT_EQ(ticks, 0);
  clock.Advance(500);
  EXPECT_EQ(ticks, 1);
}

TEST(TTimer, OnTheSystemClockTicksComeFromTheEventLoop) {
  // QCoreApplication refers to argc and argv for as long as it lives, so they are locals declared
  // before it.
  int argc = 1;
  char name[] = "timer_test";
  char* argv[] = {name, nullptr};
  QCoreApplication app(argc, argv);
  std::vector<std::string> log;
  TTimer timer;
  timer.SetInterval(1);
  timer.SetOnTimer([&] {
    log.emplace_back("tick");
    timer.SetEnabled(false);
    QCoreApplication::quit();
  });
  // Logged after the timer is set up; seeing it before tick shows that setting the handler doesn't
  // fire it and that the tick came from exec.
  log.emplace_back("loop");
  QCoreApplication::exec();
  EXPECT_EQ(log, (std::vector<std::string>{"loop", "tick"}));
}
