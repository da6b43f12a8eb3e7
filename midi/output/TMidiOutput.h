// The MIDI output port: everything the program sends to an instrument leaves through it. Each
// long message goes out in a buffer of its own, which the port keeps until the driver reports it
// done; callers may free their data as soon as a send returns.
//
// A port keeps whether it is meant to be open: one whose open failed (silently) tries again when
// it is moved to another device or next sends; a send through a port that still cannot open
// raises the driver's error.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "hook/midi_ring.h"
#include "midi/output/EmidioutputError.h"
#include "midi/shared/TMyMidiHdr.h"
#include "midi/shared/hidden_window.h"
#include "platform/classlib/base/events.h"

class TMidiOutput : public TComponent {
 public:
  // Opens device 0 (a failure leaves the port closed, without a message).
  explicit TMidiOutput(TComponent* owner);
  ~TMidiOutput() override;
  std::string ClassName() const override { return "TMidiOutput"; }

  std::int16_t DeviceID() const { return deviceId_; }
  // Moves the port to Device; an open port, or one meant to be open, opens it (silently).
  // Raises the driver's text when the old device cannot be closed.
  void SetDeviceID(std::int16_t device);
  // Open discards its failure and leaves the port closed; Close raises the driver's text.
  void Open();
  void Close();

  // Status supplies the message kind (its upper four bits), Channel (1 to 16) the lower four as
  // Channel - 1; other channel values wrap into 1 to 16.
  void SendShort(std::uint8_t status, std::uint8_t channel, std::uint8_t data1, std::uint8_t data2);
  // One long message of Size bytes copied from Data; Size 0 sends nothing.
  void SendLong(const void* data, std::uint16_t size);
  // The bytes that pairs of hex digits denote, as one long message; a last odd digit is ignored.
  // Raises EConvertError, sending nothing, when a pair is not hexadecimal.
  void SendHexString(const std::string& text);

  bool Closed() const { return closed_; }
  HMIDIOUT DeviceHandle() const { return handle_; }
  MMRESULT Error() const { return error_; }
  static std::string ErrorText(MMRESULT code);
  // Long messages handed to the driver and not yet reported done.
  std::size_t BuffersInFlight() const { return inFlight_.size(); }

  HWND WindowHandle() const { return window_.Handle(); }
  void WndProc(TMessage& message);

  // Raised after each sent long message has been released.
  TNotifyEvent Onmidioutput;

 private:
  struct SentBuffer {
    std::unique_ptr<TMyMidiHdr> buffer;
    HMIDIOUT handle = 0;  // the device it was sent to
  };

  void openDevice();
  void closeDevice();
  bool forceCloseDevice();
  void openIfMeant();
  void releaseBuffer(MIDIHDR* header);
  MMRESULT check(MMRESULT result);

  HiddenWindow window_;
  std::int16_t deviceId_ = 0;
  HMIDIOUT handle_ = 0;
  bool closed_ = true;
  bool meantOpen_ = true;
  MidiCallbackInfo* callbackInfo_ = nullptr;
  MMRESULT error_ = MMSYSERR_NOERROR;
  std::map<MIDIHDR*, SentBuffer> inFlight_;
};
