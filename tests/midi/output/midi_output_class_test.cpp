// The output port as a class that stored layouts can name.
#include <gtest/gtest.h>

#include "midi/output/TMidiOutput.h"
#include "midi/output/midi_output_class.h"
#include "platform/classlib/streaming/registry.h"
#include "platform/mmsystem/loopback.h"

namespace {

TEST(MidiOutputClassTest, ALayoutCanMakeAnOutputPort) {
  LoopbackInstall(LoopbackMode::Deterministic, 2, 2);
  // Registering a second time must do no harm: the lookups below still have to find a class that
  // can be made.
  RegisterMidiOutputClass();
  RegisterMidiOutputClass();
  // The name is given in lower case, so the test passes only if the registry finds the class by
  // that spelling.
  const ClassInfo* info = ComponentClasses().FindClass("tmidioutput");
  ASSERT_NE(info, nullptr);
  ASSERT_NE(ComponentClasses().FindProperty(*info, "DeviceID"), nullptr);
  ASSERT_NE(ComponentClasses().FindProperty(*info, "Onmidioutput"), nullptr);
  ASSERT_TRUE(info->factory);
  // The made pointer owns the component; port is only a borrowed view of it, and the cast proves
  // the factory built a real output port.
  std::unique_ptr<TComponent> made = info->factory(nullptr);
  auto* port = dynamic_cast<TMidiOutput*>(made.get());
  ASSERT_NE(port, nullptr);
  EXPECT_FALSE(port->Closed()) << "opens device 0 when made";
}

}  // namespace
