// What the MIDI port tests share: the deterministic loopback, delivery of everything pending
// (callbacks and posted notices), and a recorder of the trace lines the ports write.
#pragma once

#include <string>
#include <vector>

#include "midi/trace/midi_trace.h"

// Runs the loopback's pending callbacks and the notices they post until nothing is left.
void DeliverAll();

// Records every trace line while it lives.
class TraceRecorder {
 public:
  TraceRecorder();
  ~TraceRecorder();
  TraceRecorder(const TraceRecorder&) = delete;
  TraceRecorder& operator=(const TraceRecorder&) = delete;

  std::vector<std::string> Take();
  const std::vector<std::string>& Lines() const { return lines_; }
  // Lines that are exactly Text.
  int Count(const std::string& text) const;

 private:
  std::vector<std::string> lines_;
};
