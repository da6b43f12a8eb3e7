// The audition sequence: note-on and note-off messages recorded from MIDI input and played in an
// endless loop through the output port while a sound is edited. The settings file keeps it as a
// block: the event count, then per event its time (4 bytes), status, two data bytes and a spare
// byte (see SaveToStream).
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "core/settings/stored_sequence.h"
#include "midi/input/TMidiEvent.h"
#include "platform/classlib/base/events.h"
#include "platform/classlib/base/streams.h"
#include "platform/os/timer.h"

class TMidiOutput;

class TSEQ : public TPersistent {
 public:
  static constexpr int kEventPlaces = 256;
  // The block's count is one byte: a recording stops, full, at this many events.
  static constexpr int kMaxEvents = 255;

  TSEQ();
  ~TSEQ() override;
  TSEQ(const TSEQ&) = delete;
  TSEQ& operator=(const TSEQ&) = delete;
  std::string ClassName() const override { return "TSEQ"; }

  void Clear() { count_ = 0; }
  std::uint8_t Count() const { return count_; }
  const TMidiEvent& Events(int index) const { return events_.at(static_cast<std::size_t>(index)); }

  // The settings block. Loading keeps the note-on and note-off events with 7-bit data bytes, in
  // order; a block that ends early keeps the events read whole. Nothing is raised.
  void LoadFromStream(TStream& stream);
  void SaveToStream(TStream& stream) const;
  // The same events as the settings object holds them, with the same rules.
  void LoadFromStored(const StoredSequence& stored);
  StoredSequence ToStored() const;

  // The input port's short-message handler while recording: keeps note-on and note-off
  // messages; OnFull (with a nil sender) once the sequence is full, after which events are ignored.
  void RecordEvent(const TMidiEvent& event);

  // Plays the loop on Channel through Output; with fewer than 2 events or no output, nothing. A
  // loop cleared below 2 events while it plays stops when its next event is due.
  // Events with the same time go out together; a time that falls back counts as the same time;
  // a loop without any wait waits 1 ms before it starts again. A wait above 65535 ms raises
  // ERangeError when the playback reaches it.
  void Play(std::uint8_t channel);
  // Sends nothing: sounding notes stay on until the caller silences the channel.
  void Stop();
  // Every event's status keeps its kind and takes Channel (wrapped into 1 to 16).
  void SetChannel(std::uint8_t channel);

  bool Playing() const { return playing_; }
  std::int16_t Position() const { return position_; }

  TMidiOutput* Output = nullptr;  // not owned
  TNotifyEvent OnFull;

 private:
  void PlayNext(std::uint8_t channel);
  void TimerTick();
  void Arm(std::uint32_t interval, std::uint8_t channel);
  std::uint32_t WaitAfter(int index) const;
  bool Keep(std::uint8_t status, std::uint8_t data1, std::uint8_t data2) const;
  void Append(std::uint32_t time, std::uint8_t status, std::uint8_t data1, std::uint8_t data2);

  std::unique_ptr<TTimer> playTimer_;
  std::uint8_t midiChannel_ = 1;
  std::int16_t position_ = 0;
  bool playing_ = false;
  bool cycleWaited_ = false;  // the current round of the loop has waited at least once
  std::array<TMidiEvent, kEventPlaces> events_;
  std::uint8_t count_ = 0;
};
