/*
 * Checks the reported version, the routing of beeps and the system figures. Each of these can be
 * overridden by a setter whose effect outlasts the test, so the tests put the former state back.
 */
#include "platform/os/system.h"
#include "platform/os/system_info.h"

#include <gtest/gtest.h>

#include <vector>

TEST(System, ReportsVersion395UnlessATestChoosesAnother) {
  EXPECT_EQ(GetVersion() & 0xFFFF, 0x5F03u);  // major 3 in the low byte, minor 95 above it
  // Major times 100 plus minor: 3 * 100 + 95.
  EXPECT_EQ(WindowsVersion(), 395);
  SetReportedVersionForTests(3, 10);
  EXPECT_EQ(WindowsVersion(), 310);
  SetReportedVersionForTests(3, 95);
}

TEST(System, BeepsGoToTheServiceAndRecordersNest) {
  std::vector<std::uint32_t> outer;
  const BeepService before = SetBeepService([&](std::uint32_t type) { outer.push_back(type); });
  {
    // While the recorder lives it takes the beeps in place of outer; leaving the block must
    // reinstate outer.
    BeepRecorder recorder;
    MessageBeep(0);
    MessageBeep(0x30);
    EXPECT_EQ(recorder.Beeps(), (std::vector<std::uint32_t>{0, 0x30}));
  }
  MessageBeep(0x10);
  EXPECT_EQ(outer, (std::vector<std::uint32_t>{0x10}));
  SetBeepService(before);
  MessageBeep(0);  // no service: silent
}

TEST(SystemInfo, FiguresFromTheServiceClampedToTheirWidth) {
  // Six billion bytes exceed 32 bits, so GetFreeSpace must stop at the maximum instead of
  // wrapping.
  SetSystemInfoForTests(SystemInfo{6'000'000'000ull, 70'000, 42, 57});
  EXPECT_EQ(GetFreeSpace(0), 0xFFFFFFFFu);
  EXPECT_EQ(GlobalCompact(0), 70'000u);
  EXPECT_EQ(GetFreeSystemResources(GFSR_GDIRESOURCES), 42);
  EXPECT_EQ(GetFreeSystemResources(GFSR_USERRESOURCES), 57);
  // The system figure is the smaller of 42 and 57.
  EXPECT_EQ(GetFreeSystemResources(GFSR_SYSTEMRESOURCES), 42);
  EXPECT_EQ(GetFreeSystemResources(9), 0);
  SetSystemInfoForTests(std::nullopt);
  // Live: this machine has some free memory, and no resource heaps to fill.
  EXPECT_GT(CurrentSystemInfo().freeMemoryBytes, 0u);
  EXPECT_EQ(GetFreeSystemResources(GFSR_SYSTEMRESOURCES), 100);
}
