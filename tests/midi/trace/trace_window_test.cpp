// The trace window: where it sits, what it keeps, and that it writes nothing while hidden.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "midi/output/TMidiOutput.h"
#include "midi/trace/TFLog.h"
#include "midi/trace/midi_trace.h"
#include "platform/classlib/forms/application_forms.h"
#include "platform/classlib/forms/screen.h"
#include "platform/classlib/forms/screenshot.h"
#include "platform/mmsystem/driver_messages.h"
#include "platform/mmsystem/loopback.h"
#include "widget_test_support.h"

namespace {

TEST(TraceWindowTest, RunsDownTheLeftThirdOfTheScreen) {
  TFLog* log = CreateForm<TFLog>();
  EXPECT_EQ(log->Caption(), "MIDI Trace");
  EXPECT_EQ(log->Left(), 4);
  EXPECT_EQ(log->Top(), 4);
  EXPECT_EQ(log->Width(), Screen().Width() / 3);
  EXPECT_EQ(log->Height(), Screen().Height() - 32);
  EXPECT_FALSE(log->Visible()) << "created hidden";
  EXPECT_EQ(log->MidiList->Align(), alClient);
  EXPECT_EQ(log->MidiList->Color(), clBlack);
  EXPECT_EQ(log->MidiList->Font().Color(), clWhite);
  EXPECT_EQ(log->MidiList->Font().Name(), "Courier New");
  EXPECT_EQ(log->MidiList->ItemHeight(), 14) << "rows of 14 pixels";
}

TEST(TraceWindowTest, NothingIsWrittenWhileHidden) {
  TFLog* log = CreateForm<TFLog>();
  MidiTrace("O. Open");
  EXPECT_EQ(log->MidiList->Items().Count(), 0);
  log->Show();
  MidiTrace("O. Open");
  log->Close();  // closing hides
  EXPECT_FALSE(log->Visible());
  MidiTrace("O. Close");
  ASSERT_EQ(log->MidiList->Items().Count(), 1) << "the lines there stay";
  EXPECT_EQ(log->MidiList->Items().Strings(0), "O. Open");
}

TEST(TraceWindowTest, KeepsTheLast101LinesAndShowsTheNewest) {
  TFLog* log = CreateForm<TFLog>();
  log->Show();
  for (int i = 1; i <= 150; ++i) MidiTrace("line " + std::to_string(i));
  TStrings& lines = log->MidiList->Items();
  ASSERT_EQ(lines.Count(), 101);
  EXPECT_EQ(lines.Strings(0), "line 50");
  EXPECT_EQ(lines.Strings(100), "line 150");
  EXPECT_EQ(log->MidiList->ItemIndex(), 100);
}

TEST(TraceWindowTest, ShowsWhatThePortsDo) {
  LoopbackInstall(LoopbackMode::Deterministic, 2, 2);
  TFLog* log = CreateForm<TFLog>();
  log->Show();
  TMidiOutput port(nullptr);
  port.SetDeviceID(1);
  port.SendShort(0x90, 2, 0x45, 0x7F);
  const std::vector<std::string> expected = {
      "O. Open", "O. Reset", "O. Close", "O. Device Id from 0 to 1", "O. Open", "O. Event 91 45 7F"};
  std::vector<std::string> shown;
  for (int i = 0; i < log->MidiList->Items().Count(); ++i) shown.push_back(log->MidiList->Items().Strings(i));
  EXPECT_EQ(shown, expected);
}

TEST(TraceWindowTest, WhatTheMidiSystemSaysIsTracedOnTheGuiThread) {
  TraceDriverMessages();
  TFLog* log = CreateForm<TFLog>();
  log->Show();
  ReportDriverMessage("RtMidi: MidiOutAlsa::openPort: ALSA error making port connection.");
  std::thread([] { ReportDriverMessage("RtMidi: MidiInAlsa: message queue limit reached!!"); }).join();
  EXPECT_EQ(log->MidiList->Items().Count(), 1) << "a backend thread's message waits for the event loop";
  QCoreApplication::processEvents();
  ASSERT_EQ(log->MidiList->Items().Count(), 2);
  EXPECT_EQ(log->MidiList->Items().Strings(0),
            "RtMidi: MidiOutAlsa::openPort: ALSA error making port connection.");
  EXPECT_EQ(log->MidiList->Items().Strings(1), "RtMidi: MidiInAlsa: message queue limit reached!!");
  SetDriverMessageListener(nullptr);
}

TEST(TraceWindowTest, Screenshot) {
  TFLog* log = CreateForm<TFLog>();
  ShowAt(*log, 4, 4);
  const std::uint8_t request[] = {0xF0, 0x41, 0x00, 0x14, 0x11, 0x02, 0x00,
                                  0x00, 0x00, 0x40, 0x00, 0x3E, 0xF7};
  std::uint8_t dump[74] = {0xF0, 0x41, 0x00, 0x14, 0x12, 0x00, 0x00, 0x00};
  dump[73] = 0xF7;
  MidiTrace("O. Open");
  MidiTrace("I. Open");
  MidiTrace("I. PrepareHeader");
  MidiTrace("I. AddBuffer");
  MidiTrace("I. Start");
  MidiTrace("O. PrepareHeader");
  MidiTrace("O. SysEx", request, sizeof request);
  MidiTrace("O. UnPrepareHeader");
  MidiTrace("I. SysEx", dump, sizeof dump);
  MidiTrace("I. PrepareHeader");
  MidiTrace("I. AddBuffer");
  MidiTrace("O. Event", nullptr, 0, 0x7F4591);
  MidiTrace("I. Stop");
  QImage shot = GrabForm(*log);
  EXPECT_EQ(QColorToColor(shot.pixelColor(shot.width() - 3, shot.height() - 3)), clBlack);
  if (auto path = SaveFormScreenshot(*log, "midi_trace")) std::printf("screenshot: %s\n", path->c_str());
}

}  // namespace
