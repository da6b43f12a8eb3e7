// The MIDI trace window: while it is shown, every device operation of the two MIDI ports and
// every message they send or read adds a line; hidden, it adds nothing. Closing it hides it.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/classlib/controls/TListBox.h"
#include "platform/classlib/forms/TForm.h"

class TFLog : public TForm {
 public:
  explicit TFLog(TComponent* owner);
  ~TFLog() override;
  std::string ClassName() const override { return "TFLog"; }

  // Appends one line (see TraceLine); the list keeps the last 101 lines and shows the newest.
  void Trace(std::string_view text, const void* data, std::int32_t size, std::int32_t shortMessage);

  void FormCreate(TObject* sender);

  TListBox* MidiList = nullptr;

 private:
  void BuildControls();
};

// The program's trace window; nullptr until it is created. It receives the ports' trace while it
// exists.
extern TFLog* FLog;
