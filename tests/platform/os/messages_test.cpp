#include "platform/os/messages.h"

#include <gtest/gtest.h>

#include <vector>

TEST(PostMessage, DeliversInOrderAndRefusesDeadHandles) {
  std::vector<WPARAM> seen;
  HWND w = AllocateHWnd([&](TMessage& m) { seen.push_back(m.WParam); });
  ASSERT_NE(w, 0u);
  EXPECT_TRUE(PostMessage(w, WM_USER, 1, 0));
  EXPECT_TRUE(PostMessage(w, WM_USER, 2, 0));
  DispatchPostedMessages();
  EXPECT_EQ(seen, (std::vector<WPARAM>{1, 2}));

  EXPECT_TRUE(PostMessage(w, WM_USER, 3, 0));
  DeallocateHWnd(w);
  DispatchPostedMessages();
  EXPECT_EQ(seen.size(), 2u);
  EXPECT_FALSE(PostMessage(w, WM_USER, 4, 0));
}
