// The media player: plays a Standard MIDI File through the program's MIDI output port, each event
// at its time on the program's clock. It is our own player: nothing else is started, and a file is
// read and checked whole by Open, so one that cannot be played sends nothing.
#pragma once

#include <string>

#include "midi/player/midi_file_reader.h"
#include "platform/classlib/base/objects.h"

class EMediaPlayerError : public Exception {
 public:
  using Exception::Exception;
};

class TMediaPlayer : public TComponent {
 public:
  explicit TMediaPlayer(TComponent* owner) : TComponent(owner) {}
  std::string ClassName() const override { return "TMediaPlayer"; }

  const std::string& FileName() const { return fileName_; }
  void SetFileName(const std::string& name) { fileName_ = name; }
  // Playing waits for the end, as the program's one use asks; the switch is kept for its callers.
  bool Wait() const { return wait_; }
  void SetWait(bool wait) { wait_ = wait; }

  // Reads and checks the whole file. EMediaPlayerError naming the file, the cause and the byte
  // offset when it cannot be played (or read); the player is then closed.
  void Open();
  bool IsOpen() const { return open_; }
  // Sends every event at its time through the program's output port, on the device the port is
  // on (a bank window points it at its type's device first, as Direct send does), and returns
  // when the last track ends. Nothing is handled meanwhile. EMediaPlayerError
  // when no file is open or the program has no output port; a failing send raises its error.
  void Play();
  void Close();

  const MidiFileContents& Contents() const { return contents_; }

 private:
  std::string fileName_;
  bool wait_ = false;
  bool open_ = false;
  MidiFileContents contents_;
};
