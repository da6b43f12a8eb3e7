// Our MIDI file player: files written by an independent writer (python3-mido) read back as mido
// reads them, played on the loopback with the fake clock at their times, and damaged files
// refused with their cause and offset before anything is sent.
#include "midi/player/TMediaPlayer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "core/banktype/TSET.h"
#include "core/export/sysex_files.h"
#include "core/settings/TGLOBAL.h"
#include "core/sysex/SysExMessage.h"
#include "midi/ports/system_ports.h"
#include "midi/trace/midi_trace.h"
#include "platform/os/clock.h"
#include "tests/core/common/hex_bytes.h"
#include "tests/core/common/temp_folder.h"
#include "tests/midi/support/port_test_support.h"

namespace {

struct Sent {
  std::uint64_t AtUs = 0;
  std::string Hex;
  bool operator==(const Sent&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Sent& s) {
  return out << s.AtUs << " " << s.Hex;
}

std::string HexOf(std::span<const std::uint8_t> bytes) {
  std::string text;
  char pair[3];
  for (std::uint8_t b : bytes) {
    std::snprintf(pair, sizeof pair, "%02X", b);
    text += pair;
  }
  return text;
}

// What mido read: the events and the end.
struct Expected {
  std::vector<Sent> Events;
  std::uint64_t EndUs = 0;
};

Expected ReadExpected(const std::string& path) {
  Expected e;
  std::ifstream in(path);
  std::string first, second;
  while (in >> first >> second) {
    if (first == "end")
      e.EndUs = std::stoull(second);
    else
      e.Events.push_back({std::stoull(first), second});
  }
  return e;
}

// Every message the output port sends, with the fake clock's time, from the port's trace.
class SentRecorder {
 public:
  SentRecorder() {
    SetMidiTraceSink(
        [this](std::string_view text, const void* data, std::int32_t size, std::int32_t message) {
          const std::uint64_t nowUs = FakeClock::Installed()->NowMs() * 1000;
          if (text == "O. SysEx") {
            sent.push_back(
                {nowUs, HexOf({static_cast<const std::uint8_t*>(data), static_cast<std::size_t>(size)})});
          } else if (text == "O. Event") {
            const std::uint8_t status = message & 0xFF;
            const std::uint8_t bytes[] = {status, static_cast<std::uint8_t>(message >> 8),
                                          static_cast<std::uint8_t>(message >> 16)};
            const bool oneDataByte = (status & 0xF0) == 0xC0 || (status & 0xF0) == 0xD0;
            sent.push_back({nowUs, HexOf(std::span(bytes, oneDataByte ? 2 : 3))});
          }
        });
  }
  ~SentRecorder() { SetMidiTraceSink(nullptr); }
  std::vector<Sent> sent;
};

class MidiPlayerTest : public LoopbackPortTest<TMidiOutput> {
 protected:
  void SetUp() override {
    LoopbackPortTest::SetUp();
    GlobalSettings = std::make_unique<TGLOBAL>();
    GlobalSettings->SetMidiOut(std::make_unique<MidiOutputPort>());
    const std::string script = SourcePath("tests/midi/player/write_midi_files.py");
    const std::string python = std::ifstream("/usr/bin/python3") ? "/usr/bin/python3" : "python3";
    const std::string command = python + " '" + script + "' '" + folder.Path().string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command << " (needs python3-mido)";
  }
  void TearDown() override {
    GlobalSettings.reset();
    LoopbackPortTest::TearDown();
  }

  static std::vector<std::uint8_t> Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  TempFolder folder;
};

const char* const kFiles[] = {"format0", "format1", "escapes"};

TEST_F(MidiPlayerTest, TheReaderSeesWhatMidoSees) {
  for (const char* name : kFiles) {
    SCOPED_TRACE(name);
    const Expected expected = ReadExpected(folder.File(std::string(name) + ".expected"));
    const MidiFileContents contents = ReadMidiFile(Bytes(folder.File(std::string(name) + ".mid")));
    std::vector<Sent> events;
    for (const MidiFileEvent& e : contents.Events) events.push_back({e.TimeUs, HexOf(e.Bytes)});
    EXPECT_EQ(events, expected.Events);
    EXPECT_EQ(contents.EndUs, expected.EndUs);
  }
}

TEST_F(MidiPlayerTest, PlaySendsEachEventAtItsTimeAndReturnsAtTheEnd) {
  for (const char* name : kFiles) {
    SCOPED_TRACE(name);
    FakeClock clock(10000);
    const Expected expected = ReadExpected(folder.File(std::string(name) + ".expected"));
    TMediaPlayer player(nullptr);
    player.SetFileName(folder.File(std::string(name) + ".mid"));
    player.Open();
    player.SetWait(true);
    SentRecorder recorder;
    player.Play();
    player.Close();
    std::vector<Sent> due;  // to the clock's millisecond
    for (const Sent& e : expected.Events) due.push_back({10000000 + (e.AtUs + 500) / 1000 * 1000, e.Hex});
    EXPECT_EQ(recorder.sent, due);
    EXPECT_EQ(clock.NowMs(), 10000 + (expected.EndUs + 500) / 1000);
    EXPECT_EQ(TakeWire().empty(), false);
  }
}

TEST_F(MidiPlayerTest, ABankExportedAsAMidiFilePlaysItsMessagesInOrder) {
  TSET t(nullptr);
  t.MessageDelay = 384;  // one quarter note: 500 ms
  std::vector<std::unique_ptr<SysExMessage>> keep;
  auto first = std::make_unique<SysExMessage>();
  first->HeaderBytes = {0x7E, 0x7F, 0x06, 0x01};
  first->TrailerBytes = {0xF7};
  auto second = std::make_unique<SysExMessage>();
  second->HeaderBytes = {0x41, 0x10};
  second->TrailerBytes = {0x55, 0xF7};
  first->Next = std::move(second);
  const std::string path = folder.File("Pwsend.Mid");
  WriteMidiFile(t, path, first.get());

  FakeClock clock(0);
  TMediaPlayer player(nullptr);
  player.SetFileName(path);
  player.Open();
  SentRecorder recorder;
  player.Play();
  EXPECT_EQ(recorder.sent, (std::vector<Sent>{{500000, "F07E7F0601F7"}, {1000000, "F0411055F7"}}));
  EXPECT_EQ(clock.NowMs(), 1000 + 1643) << "1262 ticks after the last message";
  EXPECT_EQ(TakeWire(), (std::vector<std::vector<std::uint8_t>>{{0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7},
                                                                {0xF0, 0x41, 0x10, 0x55, 0xF7}}));
}

TEST_F(MidiPlayerTest, FilesThatCannotBePlayedSendNothing) {
  // A valid start: MThd, format 0, one track, 96 ticks per quarter; then the track chunk.
  const std::string head = "4D546864000000060000000100604D54726B";
  struct Case {
    const char* what;
    std::string hex;
    const char* cause;
    std::size_t offset;
  };
  const Case cases[] = {
      {"wrong header", "524946460000000600000001006000", "the file does not begin with MThd", 0},
      {"a chunk past the end",
       head + "00000010"
              "00903C40",
       "the chunk MTrk is 16 bytes long, but only 4 follow", 14},
      {"a five-byte delta",
       head + "00000008"
              "FFFFFFFF00903C40",
       "a delta time is a variable-length number longer than four bytes", 22},
      {"format 2", "4D54686400000006000200010060", "format 2 is not played (only formats 0 and 1)", 8},
      {"SMPTE division", "4D5468640000000600000001E728",
       "an SMPTE time division is not played (only ticks per quarter note)", 12},
      {"running status with no status",
       head + "00000004"
              "003C4000",
       "a data byte 3C comes with no status to repeat", 23},
      {"a track missing",
       "4D546864000000060001000200604D54726B00000004"
       "00FF2F00",
       "the header announces 2 tracks, the file holds 1", 26},
      {"an event past its track",
       head + "00000003"
              "00903C"
              "40",
       "the track ends inside a channel message", 25},
      {"a system message",
       head + "00000002"
              "00F3",
       "the status byte F3 has no place in a MIDI file", 23},
  };
  FakeClock clock(0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<std::uint8_t> bytes = HexBytes(c.hex);
    try {
      ReadMidiFile(bytes);
      ADD_FAILURE() << "read without an error";
    } catch (const EMidiFileError& e) {
      EXPECT_EQ(e.Cause(), c.cause);
      EXPECT_EQ(e.Offset(), c.offset);
    }
    const std::string path = folder.File("bad.mid");
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    TMediaPlayer player(nullptr);
    player.SetFileName(path);
    try {
      player.Open();
      ADD_FAILURE() << "opened";
    } catch (const EMediaPlayerError& e) {
      EXPECT_EQ(std::string(e.what()), "Cannot play the MIDI file " + path + ": " + c.cause +
                                           " at byte offset " + std::to_string(c.offset));
    }
    EXPECT_FALSE(player.IsOpen());
    EXPECT_THROW(player.Play(), EMediaPlayerError);
    EXPECT_TRUE(TakeWire().empty());
  }
}

TEST_F(MidiPlayerTest, WithoutAFileOrAnOutputPortPlayingSaysWhy) {
  TMediaPlayer player(nullptr);
  player.SetFileName(folder.File("missing.mid"));
  EXPECT_THROW(player.Open(), EMediaPlayerError);
  player.SetFileName(folder.File("format0.mid"));
  player.Open();
  GlobalSettings->SetMidiOut(nullptr);
  try {
    player.Play();
    ADD_FAILURE() << "played";
  } catch (const EMediaPlayerError& e) {
    EXPECT_NE(std::string(e.what()).find("there is no MIDI output port"), std::string::npos) << e.what();
  }
}

}  // namespace
