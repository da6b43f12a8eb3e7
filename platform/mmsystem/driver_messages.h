// What a MIDI system says about its devices (RtMidi's warnings and errors, a port that failed to
// open), for the program's trace. A backend reports from any thread; the installed listener hears
// each message on the GUI thread, in the order reported.
#pragma once

#include <memory>
#include <string>

class DriverMessageListener {
 public:
  virtual ~DriverMessageListener() = default;
  virtual void Heard(const std::string& text) = 0;
};

// Installs the listener (GUI thread) and gives back the previous one; nullptr drops the messages.
std::unique_ptr<DriverMessageListener> SetDriverMessageListener(
    std::unique_ptr<DriverMessageListener> listener);

// Any thread; never blocks and never throws. On the GUI thread the listener hears it at once;
// from another thread it is queued to the GUI thread's event loop (dropped when there is none).
void ReportDriverMessage(const std::string& text) noexcept;
