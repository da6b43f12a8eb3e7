#include "core/export/sysex_files.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "core/common/progress.h"
#include "core/sysex/sysex_build.h"
#include "platform/classlib/base/exceptions.h"
#include "platform/classlib/base/streams.h"
#include "platform/os/files.h"
#include "tests/core/common/recorded_progress.h"
#include "tests/core/common/temp_folder.h"
#include "tests/core/sysex/sysex_test_support.h"

namespace {

Bytes ToBytes(const std::string& s) {
  return Bytes(s.begin(), s.end());
}

std::unique_ptr<SysExMessage> Message(const char* header, Bytes data, const char* trailer) {
  auto m = std::make_unique<SysExMessage>();
  m->HeaderBytes = HexBytes(header);
  m->TrailerBytes = HexBytes(trailer);
  m->DataSize = static_cast<std::int32_t>(data.size());
  m->Data = MessageData::Own(std::move(data));
  return m;
}

TEST(VarLength, PublishedExamples) {
  struct Case {
    std::uint32_t value;
    const char* bytes;
  };
  for (const Case c : {Case{0, "00"}, Case{127, "7F"}, Case{128, "81 00"}, Case{200, "81 48"},
                       Case{16384, "81 80 00"}, Case{16400, "81 80 10"}, Case{0x0FFFFFFF, "FF FF FF 7F"}}) {
    TMemoryStream stream;
    WriteVarLength(stream, c.value);
    EXPECT_EQ(VarLengthBytes(c.value), HexBytes(c.bytes)) << c.value;
    EXPECT_EQ(stream.Size(), static_cast<std::int64_t>(HexBytes(c.bytes).size()));
  }
  EXPECT_THROW(VarLengthBytes(0x10000000), ERangeError);
}

TEST(MidiFile, EmptyChainIsHeaderTrackNameAndEnd) {
  TSET t(nullptr);
  EXPECT_EQ(
      ToBytes(MidiFileBytes(t, nullptr)),
      HexBytes("4D54686400000006000000010180 4D54726B 00000014 00FF030B5041544348575249474854 896EFF2F00"));
  EXPECT_TRUE(SysExFileBytes(nullptr).empty());
}

TEST(MidiFile, DeltaAndLengthsAreVariableLength) {
  struct Case {
    std::int16_t delay;
    const char* delta;
  };
  for (const Case c :
       {Case{0, "00"}, Case{127, "7F"}, Case{128, "81 00"}, Case{200, "81 48"}, Case{-5, "00"}}) {
    TSET t(nullptr);
    t.MessageDelay = c.delay;
    MessageChain chain = Message("41 10", Bytes(197, 1), "F7");  // 200 bytes after F0
    chain->Next = Message("40 F7", {}, "");
    const Bytes file = ToBytes(MidiFileBytes(t, chain.get()));
    const Bytes delta = HexBytes(c.delta);
    Bytes events = HexBytes("00FF030B5041544348575249474854");
    events.insert(events.end(), delta.begin(), delta.end());
    for (std::uint8_t b : HexBytes("F0 81 48 41 10")) events.push_back(b);
    events.insert(events.end(), 197, 1);
    events.push_back(0xF7);
    events.insert(events.end(), delta.begin(), delta.end());
    for (std::uint8_t b : HexBytes("F0 02 40 F7 896EFF2F00")) events.push_back(b);
    Bytes expected = HexBytes("4D54686400000006000000010180 4D54726B");
    for (int shift = 24; shift >= 0; shift -= 8)
      expected.push_back(static_cast<std::uint8_t>(events.size() >> shift));
    expected.insert(expected.end(), events.begin(), events.end());
    EXPECT_EQ(file, expected) << c.delay;
  }
}

// Requests have a data size but no block: nothing is written for them, and nothing counted.
TEST(MidiFile, AMessageWithoutDataBlockWritesNone) {
  TSET t(nullptr);
  MessageChain chain = Message("41 10", {}, "F7");
  chain->Data = MessageData();
  chain->DataSize = 300;
  EXPECT_EQ(ToBytes(SysExFileBytes(chain.get())), HexBytes("F0 41 10 F7"));
  const Bytes midi = ToBytes(MidiFileBytes(t, chain.get()));
  EXPECT_EQ(Bytes(midi.begin() + 37, midi.end() - 5), HexBytes("00 F0 03 41 10 F7"));
}

TEST(SysExFile, MessagesBackToBack) {
  MessageChain chain = Message("43 00 09 20 00", HexBytes("01 02"), "7D F7");
  chain->Next = Message("40 F7", {}, "");
  EXPECT_EQ(ToBytes(SysExFileBytes(chain.get())), HexBytes("F0 43 00 09 20 00 01 02 7D F7 F0 40 F7"));
}

TEST(ExportFiles, WritersReplaceTheFileAndHideTheProgress) {
  TempFolder folder;
  TSET t(nullptr);
  MessageChain chain = Message("41", HexBytes("01"), "F7");
  struct Case {
    const char* name;
    const char* progressText;
    bool midi;
  };
  for (const Case c : {Case{"bank.mid", "Creating Midi File (type 0) ...", true},
                       Case{"bank.syx", "Creating SysEx file ...", false}}) {
    RecordedProgress progress;
    const std::string path = folder.File(c.name);
    std::ofstream(path) << "old contents that are longer than the new file";
    if (c.midi)
      WriteMidiFile(t, path, chain.get());
    else
      WriteSysExFile(t, path, chain.get());
    const std::string expected = c.midi ? MidiFileBytes(t, chain.get()) : SysExFileBytes(chain.get());
    EXPECT_EQ(ReadBinaryFile(path), ToBytes(expected));
    EXPECT_EQ(progress.Window().Text(), c.progressText);
    EXPECT_FALSE(progress.Window().Visible());
  }
}

TEST(ExportFiles, EmptyNameWritesNothingAndShowsNothing) {
  RecordedProgress progress;
  TSET t(nullptr);
  WriteMidiFile(t, "", nullptr);
  WriteSysExFile(t, "", nullptr);
  EXPECT_EQ(progress.Window().WindowPaints, 0);
}

TEST(ExportFiles, AFileThatCannotBeWrittenRaisesAndHidesTheProgress) {
  RecordedProgress progress;
  TSET t(nullptr);
  const std::string path = "/nonexistent-folder-for-pw-tests/bank.syx";
  EXPECT_THROW(WriteSysExFile(t, path, nullptr), EFCreateError);
  EXPECT_THROW(WriteMidiFile(t, path, nullptr), EFCreateError);
  EXPECT_FALSE(progress.Window().Visible());
  EXPECT_FALSE(FileExists(path));
}

}  // namespace

namespace {

// An independent reader (python3-mido) sees the same messages in the MIDI file as in the SysEx file.
TEST(ExportFiles, MidiFileParsesWithAnIndependentReader) {
  TempFolder folder;
  TSET t(nullptr);
  MakePlainType(t);
  t.SoundSize = 200;  // long enough for two-byte lengths
  t.SoundsPerBank = 4;
  t.AddressStep = 2;
  t.MessageDelay = 300;
  t.SoundTemplate = "F0421caldkF7";
  t.AfterSoundTemplate = "F0423c11nF7";
  t.PreambleTemplate = "F07E7F0601F7";
  std::vector<Bytes> sounds;
  for (int i = 0; i < t.SoundsPerBank; ++i) sounds.push_back(Bytes(200, static_cast<std::uint8_t>(i + 1)));
  const SoundList list = ListOf(t, sounds);
  const MessageChain chain = BuildBankDump(t, list.get(), t.SoundTemplate, true, false, true, false);
  const std::string midi = folder.File("bank.mid");
  const std::string syx = folder.File("bank.syx");
  WriteMidiFile(t, midi, chain.get());
  WriteSysExFile(t, syx, chain.get());
  const std::string script = SourcePath("tests/core/export/check_midi_file.py");
  // The system's python3 carries python3-mido; a python3 of the user's own may not.
  const std::string python = FileExists("/usr/bin/python3") ? "/usr/bin/python3" : "python3";
  const std::string command = python + " '" + script + "' '" + midi + "' '" + syx + "' 300";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
}

}  // namespace
