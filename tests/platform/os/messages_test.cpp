/*
 * Checks window-style message posting: a handler is registered under a handle, posts wait in a
 * queue, and delivery happens later on the receiving thread. Most tests empty the queue themselves
 * with DispatchPostedMessages, while those on the event loop fixture let Qt deliver. Handlers here
 * post, throw, free their own handle and run nested loops, since delivery has to survive each of
 * these.
 */
#include "platform/os/messages.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

// One application object per test that needs an event loop.
class WithEventLoop : public ::testing::Test {
 protected:
  int argc_ = 1;
  char name_[16] = "messages_test";
  char* argv_[2] = {name_, nullptr};
  // QCoreApplication keeps references to argc and argv, so they must outlive it. Declared above
  // it, they are built earlier and destroyed later.
  QCoreApplication app_{argc_, argv_};
};

class ErrorLog {
 public:
  ErrorLog() {
    SetDispatchErrorHandler([this](const std::exception& e) { texts.emplace_back(e.what()); });
  }
  // The installed handler holds this object's address, so it must be removed before the object
  // goes.
  ~ErrorLog() { SetDispatchErrorHandler(nullptr); }
  std::vector<std::string> texts;
};

}  // namespace

TEST(PostMessage, DeliversInOrderAndRefusesDeadHandles) {
  std::vector<WPARAM> seen;
  HWND w = AllocateHWnd([&](TMessage& m) { seen.push_back(m.WParam); });
  ASSERT_NE(w, 0u);
  EXPECT_TRUE(PostMessage(w, WM_USER, 1, 0));
  EXPECT_TRUE(PostMessage(w, WM_USER, 2, 0));
  DispatchPostedMessages();
  EXPECT_EQ(seen, (std::vector<WPARAM>{1, 2}));

  EXPECT_TRUE(PostMessage(w, WM_USER, 3, 0));
  // The post above was accepted, yet freeing the handle drops it: seen stays at two.
  DeallocateHWnd(w);
  DispatchPostedMessages();
  EXPECT_EQ(seen.size(), 2u);
  EXPECT_FALSE(PostMessage(w, WM_USER, 4, 0));
}

TEST(PostMessage, HandlesAreNeverReusedAndCarryTheWholeMessage) {
  TMessage got;
  // Allocated only to be freed, so that an allocator which recycles handles would return the same
  // value next.
  HWND first = AllocateHWnd([](TMessage&) {});
  DeallocateHWnd(first);
  HWND second = AllocateHWnd([&](TMessage& m) { got = m; });
  EXPECT_NE(second, first);
  EXPECT_FALSE(PostMessage(0, WM_USER, 0, 0));
  ASSERT_TRUE(PostMessage(second, MM_MIM_DATA, 0x1234, -7));
  DispatchPostedMessages();
  EXPECT_EQ(got.Msg, MM_MIM_DATA);
  EXPECT_EQ(got.WParam, 0x1234u);
  EXPECT_EQ(got.LParam, -7);
  DeallocateHWnd(second);
}

TEST(PostMessage, PostFromHandlerComesAfterTheMessagesAlreadyWaiting) {
  std::vector<WPARAM> seen;
  // Declared ahead of the handler, which captures it by reference and reads the real handle only
  // when it runs.
  HWND w = 0;
  w = AllocateHWnd([&](TMessage& m) {
    seen.push_back(m.WParam);
    if (m.WParam == 1) PostMessage(w, WM_USER, 3, 0);
  });
  PostMessage(w, WM_USER, 1, 0);
  PostMessage(w, WM_USER, 2, 0);
  DispatchPostedMessages();
  EXPECT_EQ(seen, (std::vector<WPARAM>{1, 2, 3}));
  DeallocateHWnd(w);
}

TEST(PostMessage, DeallocatingDropsOnlyThatWindowsPendingPosts) {
  std::vector<std::pair<char, WPARAM>> seen;
  HWND a = AllocateHWnd([&](TMessage& m) { seen.emplace_back('a', m.WParam); });
  HWND b = 0;
  b = AllocateHWnd([&](TMessage& m) {
    seen.emplace_back('b', m.WParam);
    // The handler is still running when its registration goes, so the dispatcher must keep it
    // alive until it returns. Message 4 is dropped, while 3 and 5 for the other window still
    // arrive.
    DeallocateHWnd(b);  // from inside its own handler: the rest for b goes too
  });
  PostMessage(a, WM_USER, 1, 0);
  PostMessage(b, WM_USER, 2, 0);
  PostMessage(a, WM_USER, 3, 0);
  PostMessage(b, WM_USER, 4, 0);
  PostMessage(a, WM_USER, 5, 0);
  DispatchPostedMessages();
  EXPECT_EQ(seen, (std::vector<std::pair<char, WPARAM>>{{'a', 1}, {'b', 2}, {'a', 3}, {'a', 5}}));
  EXPECT_FALSE(PostMessage(b, WM_USER, 6, 0));
  DeallocateHWnd(a);
}

TEST(PostMessage, HandlerExceptionsReachTheErrorHandlerAndDeliveryGoesOn) {
  ErrorLog errors;
  std::vector<WPARAM> seen;
  HWND w = AllocateHWnd([&](TMessage& m) {
    seen.push_back(m.WParam);
    if (m.WParam == 2) throw std::runtime_error("Range check error");
    // Not a std::exception, so it has no text of its own and reaches the error handler as "Unknown
    // error".
    if (m.WParam == 3) throw 42;
  });
  for (WPARAM i = 1; i <= 4; ++i) PostMessage(w, WM_USER, i, 0);
  DispatchPostedMessages();
  EXPECT_EQ(seen, (std::vector<WPARAM>{1, 2, 3, 4}));
  EXPECT_EQ(errors.texts, (std::vector<std::string>{"Range check error", "Unknown error"}));
  DeallocateHWnd(w);
}

TEST_F(WithEventLoop, PostDuringAHandlerReachesItsModalLoop) {
  // A handler that opens a modal window runs an inner event loop; posts made meanwhile must be
  // delivered by that loop, not after the handler returns.
  std::vector<WPARAM> seen;
  HWND w = 0;
  w = AllocateHWnd([&](TMessage& m) {
    seen.push_back(m.WParam);
    if (m.WParam != 1) return;
    PostMessage(w, WM_USER, 2, 0);
    // Message 2 must arrive inside this call, which puts it before the 100. Delivery after the
    // handler's return would give 1, 100, 2.
    QCoreApplication::processEvents();  // one turn of the modal loop
    seen.push_back(100);
  });
  PostMessage(w, WM_USER, 1, 0);
  QCoreApplication::processEvents();
  EXPECT_EQ(seen, (std::vector<WPARAM>{1, 2, 100}));
  DeallocateHWnd(w);
}

TEST_F(WithEventLoop, ManyThreadsPostingGetEachMessageDeliveredOnceInOrder) {
  constexpr int kThreads = 8;
  constexpr LPARAM kPerThread = 100000;
  std::vector<LPARAM> next(kThreads, 0);
  long delivered = 0;
  long outOfOrder = 0;
  // next holds the number due from each thread, so a lost, repeated or swapped message shows as a
  // mismatch. No lock is needed, since the handler runs on this thread only.
  HWND w = AllocateHWnd([&](TMessage& m) {
    if (m.LParam != next[m.WParam]) ++outOfOrder;
    next[m.WParam] = m.LParam + 1;
    if (++delivered == kThreads * kPerThread) QCoreApplication::quit();
  });
  std::vector<std::thread> posters;
  for (int t = 0; t < kThreads; ++t) {
    posters.emplace_back([w, t] {
      for (LPARAM i = 0; i < kPerThread; ++i) PostMessage(w, WM_USER, static_cast<WPARAM>(t), i);
    });
  }
  // Only the last of the 800000 deliveries ends this loop, so a lost message shows as a hang and
  // not as a failed check.
  QCoreApplication::exec();
  for (std::thread& p : posters) p.join();
  DispatchPostedMessages();  // nothing may be left over
  EXPECT_EQ(delivered, kThreads * kPerThread);
  EXPECT_EQ(outOfOrder, 0);
  EXPECT_EQ(next, std::vector<LPARAM>(kThreads, kPerThread));
  DeallocateHWnd(w);
}
