// The ports as the settings object keeps them.
#include <gtest/gtest.h>

#include "midi/ports/system_ports.h"
#include "platform/classlib/base/exceptions.h"
#include "platform/mmsystem/loopback.h"

namespace {

TEST(SystemPortsTest, TheSettingsObjectsPortsAreTheMidiPorts) {
  LoopbackInstall(LoopbackMode::Deterministic, 3, 2);
  InstallMidiPortComponents();
  SystemMidiPorts ports;
  EXPECT_EQ(ports.OutputDeviceCount(), 3u);
  EXPECT_EQ(ports.InputDeviceCount(), 2u);
  TGLOBAL global;
  // Settings without a port give null here, so callers must test the result before using it.
  EXPECT_EQ(OutputOf(global), nullptr);
  global.SetMidiOut(ports.NewOutput());
  global.SetMidiIn(ports.NewInput());
  ASSERT_NE(OutputOf(global), nullptr);
  ASSERT_NE(InputOf(global), nullptr);
  EXPECT_FALSE(OutputOf(global)->Closed());
  // The number is set through the settings object's view of the port and read back from the MIDI
  // port itself, so both must share one state.
  global.OutPort()->SetDevice(2);
  global.InPort()->SetDevice(1);
  EXPECT_EQ(OutputOf(global)->DeviceID(), 2);
  EXPECT_EQ(InputOf(global)->DeviceID(), 1);
  EXPECT_EQ(global.OutPort()->Device(), 2);
  // 40000 lies above 32767, the largest signed 16-bit number, and must raise instead of wrapping
  // to some other device.
  EXPECT_THROW(global.OutPort()->SetDevice(40000), ERangeError);
}

}  // namespace
