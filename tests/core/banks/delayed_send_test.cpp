#include "core/banks/delayed_send.h"

#include <gtest/gtest.h>

namespace {

TEST(DelayedSendTest, CallsReachTheInstalledHostUntilItIsGivenBack) {
  auto host = std::make_unique<RecordingDelayedSendHost>();
  RecordingDelayedSendHost* installed = host.get();
  std::unique_ptr<DelayedSendHost> previous = SetDelayedSendHost(std::move(host));
  ASSERT_NE(previous, nullptr);

  RestartDelayedSend();
  RestartDelayedSend();
  SendDelayedNow();
  EXPECT_EQ(installed->Restarts, 2);
  EXPECT_EQ(installed->Sends, 1);

  // An empty host puts the stand-in back, so a restart after the main window went is harmless.
  std::unique_ptr<DelayedSendHost> mine = SetDelayedSendHost(nullptr);
  EXPECT_EQ(mine.get(), installed);
  RestartDelayedSend();
  EXPECT_EQ(installed->Restarts, 2);
  EXPECT_NE(&CurrentDelayedSendHost(), installed);
  SetDelayedSendHost(std::move(previous));
}

TEST(DelayedSendTest, ActiveEditorIsTheLastOneSet) {
  EXPECT_EQ(ActiveEditor(), nullptr);
  auto* first = reinterpret_cast<EditionWindow*>(0x10);  // only compared, never used
  auto* second = reinterpret_cast<EditionWindow*>(0x20);
  SetActiveEditor(first);
  SetActiveEditor(second);
  EXPECT_EQ(ActiveEditor(), second);
  SetActiveEditor(nullptr);
  EXPECT_EQ(ActiveEditor(), nullptr);
}

}  // namespace
