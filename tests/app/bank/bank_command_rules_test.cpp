// The bank commands' plain rules: which extra messages each MessageOptions bit adds to which kind
// of file, the device a send uses, and the export dialogs.
#include "app/bank/bank_command_rules.h"

#include <gtest/gtest.h>

#include "core/banktype/TSET.h"
#include "core/banktype/TSLIST.h"

namespace {

TEST(BankCommandRules, EachMessageOptionsBitServesOneKindOfFile) {
  struct Case {
    int Bit;
    DumpExtras Midi, SysEx;
  } cases[] = {
      {0, {true, false, false, false}, {}}, {1, {false, true, false, false}, {}},
      {2, {false, false, true, false}, {}}, {3, {false, false, false, true}, {}},
      {4, {}, {true, false, false, false}}, {5, {}, {false, true, false, false}},
      {6, {}, {false, false, true, false}}, {7, {}, {false, false, false, true}},
  };
  TSET type(nullptr);
  for (const Case& c : cases) {
    type.MessageOptions = static_cast<std::uint8_t>(1u << c.Bit);
    EXPECT_EQ(ExportExtras(ExportKind::MidiFile, type), c.Midi) << c.Bit;
    EXPECT_EQ(ExportExtras(ExportKind::SysExFile, type), c.SysEx) << c.Bit;
  }
}

TEST(BankCommandRules, ASendUsesTheTypesDeviceWhenItNamesOne) {
  TSET type(nullptr);
  type.OutputDevice = -1;
  EXPECT_EQ(SendDevice(type, 3), 3);
  type.OutputDevice = 2;
  EXPECT_EQ(SendDevice(type, 3), 2);
  type.OutputDevice = 0;
  EXPECT_EQ(SendDevice(type, 3), 0);
}

TEST(BankCommandRules, OpenWithoutATypeOffersEveryFile) {
  const TSLIST none;
  const BankFileDialogSetup open = OpenBankDialog(nullptr, none);
  EXPECT_EQ(open.Title, "Open Bank / Library ...");
  EXPECT_EQ(open.Filter, "All files (*.*)|*.*");
  EXPECT_EQ(open.FilterIndex, 1);
  EXPECT_EQ(open.DefaultExt, "*");
  EXPECT_EQ(open.InitialDir, "");
}

TEST(BankCommandRules, ExportDialogs) {
  TSET type(nullptr);
  type.DefaultFolder = "/banks";
  EXPECT_EQ(ExportDialog(ExportKind::MidiFile, type),
            (BankFileDialogSetup{"Export as MIDI file ...", "MIDI files (*.mid)|*.mid|All files (*.*)|*.*", 1,
                                 "mid", "/banks"}));
  EXPECT_EQ(ExportDialog(ExportKind::SysExFile, type),
            (BankFileDialogSetup{"Save as SysEx file ...", "SysEx files (*.syx)|*.syx|All files (*.*)|*.*", 1,
                                 "syx", "/banks"}));
  EXPECT_EQ(SendMidiFileDialog(),
            (BankFileDialogSetup{"Save as MIDI file ...", "MIDI files (*.mid)|*.mid|All files (*.*)|*.*", 1,
                                 "mid", ""}))
      << "the dialog opens where it was last used";
}

}  // namespace
