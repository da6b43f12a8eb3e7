// The delayed send: an edited sound goes to the instrument 400 ms after its edition window last
// refreshed its controls. Edition controls restart the timer and bank windows set the active
// editor; the main window hosts the one-shot timer and sends when it fires. Both sides meet here,
// so neither includes the other. GUI thread only.
#pragma once

#include <memory>

class EditionWindow;

// The window that owns the send timer: a 400 ms one-shot whose handler sends the active editor's
// sound. Until the main window installs itself, a recording stand-in that sends nothing is used.
class DelayedSendHost {
 public:
  virtual ~DelayedSendHost() = default;
  // Starts the 400 ms again (the timer off, then on); a restart while armed only postpones it.
  virtual void Restart() = 0;
  // The timer's handler, run at once: turns the timer off, then sends the active editor's sound
  // when everything it needs is there.
  virtual void TimerTimer() = 0;
};

// Sends nothing; counts the calls.
class RecordingDelayedSendHost : public DelayedSendHost {
 public:
  void Restart() override { ++Restarts; }
  void TimerTimer() override { ++Sends; }
  int Restarts = 0;
  int Sends = 0;
};

// Installs the host and gives back the previous one.
std::unique_ptr<DelayedSendHost> SetDelayedSendHost(std::unique_ptr<DelayedSendHost> host);
DelayedSendHost& CurrentDelayedSendHost();

// What an edition control does at each refresh of its value.
void RestartDelayedSend();
// Sends at once what the timer would send (an edition window does it before an audition).
void SendDelayedNow();

// The edition window whose sound the timer sends: the one activated last, or opened last by a
// bank window; nullptr at start. It keeps pointing at a window after it is hidden; a window that
// is destroyed while active sets nullptr here first.
EditionWindow* ActiveEditor();
void SetActiveEditor(EditionWindow* editor);
