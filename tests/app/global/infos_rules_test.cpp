// The Global parameters window's texts and rules, without a window.
#include "app/global/infos_rules.h"

#include <gtest/gtest.h>

#include "core/banks/bank_window.h"
#include "core/banktype/TSLIST.h"
#include "core/sounds/SoundNode.h"

namespace {

TEST(InfosRulesTest, DeviceLinesNameKnownNumbersOnly) {
  struct Case {
    std::string line, expected;
  };
  const Case cases[] = {
      {ProductIdLine(1), " Product Id : Microsoft MIDI Mapper"},
      {ProductIdLine(6), " Product Id : Sound Blaster waveform output port"},
      {ProductIdLine(12), " Product Id : IBM Game Control Adapter"},
      {ProductIdLine(0), " Product Id : ???"},
      {ProductIdLine(13), " Product Id : ???"},
      {ProductIdLine(300), " Product Id : ???"},
      {DriverVersionLine(0x0100), " Driver version : 1.0"},
      {DriverVersionLine(0x030A), " Driver version : 3.10"},
      {DeviceTypeLine(1), " Device type : Midi hardware port"},
      {DeviceTypeLine(2), " Device type : Synthesizer"},
      {DeviceTypeLine(5), " Device type : Midi mapper"},
      {DeviceTypeLine(0), " Device type : ???"},
      {DeviceTypeLine(6), " Device type : ???"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.line, c.expected);

  MIDIOUTCAPS out;
  out.wPid = 10;
  out.vDriverVersion = 0x0205;
  out.wTechnology = 4;
  EXPECT_EQ(OutputDeviceLines(out),
            (std::vector<std::string>{" Product Id : MPU401 MIDI output port", " Driver version : 2.5",
                                      " Device type : FM synthesizer"}));
  MIDIINCAPS in;
  in.wPid = 11;
  in.vDriverVersion = 0x0100;
  EXPECT_EQ(InputDeviceLines(in),
            (std::vector<std::string>{" Product Id : MPU401 MIDI input port", " Driver version : 1.0"}));
}

TEST(InfosRulesTest, WhatThePortsAllow) {
  struct Case {
    bool output, input, sequence;
    InfosVisibility expected;
  };
  const Case cases[] = {
      {false, false, true, {}},
      {true, false, false, {true, true, true, false, true, true, false}},
      {true, false, true, {true, true, true, false, true, true, true}},
      {false, true, true, {false, false, false, true, true, true, true}},
      {true, true, false, {true, true, true, true, true, true, false}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(VisibilityFor(c.output, c.input, c.sequence), c.expected) << c.output << c.input << c.sequence;
}

TEST(InfosRulesTest, TheOutlineListsTypesThenTheirBanksThenTheSounds) {
  TSLIST types;
  auto make = [&](const std::string& name) {
    auto type = std::make_unique<TSET>(nullptr);
    type->Name = name;
    type->SoundSize = 4;
    type->SoundsPerBank = 2;
    TSET* made = type.get();
    types.Add(std::move(type));
    return made;
  };
  TSET* dx7 = make("DX7");
  TSET* m1 = make("M1");
  PlainBankWindow first, second;
  first.SetBankType(dx7);
  first.SetBankName("Brass");
  second.SetBankType(dx7);
  second.SetBankName("Pads");
  const std::vector<OpenBank> banks = {{"Brass", &first}, {"Pads", &second}};

  const std::vector<MemoryEntry> entries = UserMemoryEntries(types, banks);
  ASSERT_EQ(entries.size(), 1u + 1 + 2 + 1 + 2 + 1);
  EXPECT_EQ(entries[0], (MemoryEntry{1, "DX7", dx7, nullptr}));
  EXPECT_EQ(entries[1], (MemoryEntry{2, "Brass (" + first.WindowCaption() + ")", nullptr, &first}));
  EXPECT_EQ(entries[2].Level, 3);
  EXPECT_EQ(entries[2].Window, &first);
  EXPECT_EQ(entries[4], (MemoryEntry{2, "Pads (" + second.WindowCaption() + ")", nullptr, &second}));
  EXPECT_EQ(entries[7], (MemoryEntry{1, "M1", m1, nullptr})) << "a type without a bank is a leaf";
}

TEST(InfosRulesTest, ChannelsOneToSixteen) {
  const std::vector<std::string> items = ChannelItems();
  ASSERT_EQ(items.size(), 16u);
  EXPECT_EQ(items.front(), "1");
  EXPECT_EQ(items.back(), "16");
}

}  // namespace
