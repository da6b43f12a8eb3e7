// The MIDI input port. The device is opened when the port is made and stays open, not started;
// Start and Stop bracket each use. The MIDI callback queues what arrives in the port's ring and
// posts one notice per item to the port's hidden window, which takes one item per notice and
// raises the port's events on the GUI thread.
//
// A port keeps whether it is meant to be open: one whose open failed tries again when it is moved
// to another device or started, and Start raises the driver's error when it still cannot open.
// SysEx buffers that came back without being taken (a full ring, an item left when no handler was
// set) are handed back to the driver at the next Start or full-ring notice.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "hook/midi_ring.h"
#include "midi/input/EMidiInputError.h"
#include "midi/input/TMidiEvent.h"
#include "midi/shared/TMyMidiHdr.h"
#include "midi/shared/hidden_window.h"
#include "platform/classlib/base/events.h"

// A SysEx block arrived: the port's copy, valid during the call only.
using TSYSEXEVENT = TEvent<void(const std::uint8_t* FromBuffer, std::int32_t Size)>;
// A short message arrived (also a SysEx notice whose buffer holds no byte).
using TSHORTEVENT = TEvent<void(const TMidiEvent& Short)>;

inline constexpr std::uint16_t kDefaultRingCapacity = 1024;
// The most one buffer's length can hold, so a bank dump message is never cut.
inline constexpr std::uint16_t kInputSysExBufferSize = 65535;
// Enough buffers to take a burst of dump messages while the port hands the others back.
inline constexpr std::uint16_t kInputSysExBufferCount = 16;

class TMidiInput : public TComponent {
 public:
  // Opens device 0 (a failure leaves the port closed, without a message).
  explicit TMidiInput(TComponent* owner);
  ~TMidiInput() override;
  std::string ClassName() const override { return "TMidiInput"; }

  std::uint16_t DeviceID() const { return deviceId_; }
  // Moves the port to Device: an open port, or one meant to be open, opens it. Raises
  // "Invalid device ID" for a number not below the device count (the port stays as it was) and
  // the driver's text when the device cannot be queried or the old one not closed.
  void SetDeviceID(std::uint16_t device);
  // Open discards its failure and leaves the port closed; Close raises the driver's text.
  void Open();
  void Close();
  // Starts input, first handing every buffer that came back to the driver again and dropping the
  // items left from before. Raises the driver's text, also when the port cannot be opened.
  bool Start();
  // Keeps the queued buffers; a SysEx half received is dropped.
  void Stop();

  bool Closed() const { return closed_; }
  HMIDIIN DeviceHandle() const { return handle_; }
  MMRESULT Error() const { return error_; }
  bool SysexOnly() const { return sysexOnly_; }
  void SetSysexOnly(bool value);
  // Item places of the next ring made, at most 5461.
  std::uint16_t Capacity = kDefaultRingCapacity;
  std::uint16_t SysexBufferSize() const { return sysexBufferSize_; }
  void SetSysexBufferSize(std::uint16_t value);
  std::uint16_t SysexBufferCount() const { return sysexBufferCount_; }
  void SetSysexBufferCount(std::uint16_t value);
  bool ShortInputEnabled = false;

  // Items waiting in the ring; 0 while closed.
  std::uint16_t EventCount() const;
  // Takes the oldest item, handing a SysEx buffer back to the driver; nullptr when none.
  std::unique_ptr<TMidiEvent> ReadEvent();
  static std::string ErrorText(MMRESULT code);

  HWND WindowHandle() const { return window_.Handle(); }
  void WndProc(TMessage& message);

  TNotifyEvent OnMidiInput;
  TSYSEXEVENT OnSysExInput;
  TSHORTEVENT OnShortInput;
  TNotifyEvent OnOverflow;

 private:
  void openDevice();
  void prepareHeaders();
  void addBuffers();
  void abandonDevice();
  void closeDevice();
  bool forceCloseDevice();
  void releaseBlocks();
  void dropQueuedItems();
  void requeueReturnedBuffers();
  void requeueLostBuffers();
  bool takeBackBuffer(MIDIHDR* header);
  void handBackBuffer(MIDIHDR* header);
  void handleInputNotice();
  MMRESULT check(MMRESULT result);
  [[noreturn]] void raise(MMRESULT code) const;

  HiddenWindow window_;
  std::uint16_t deviceId_ = 0;
  HMIDIIN handle_ = 0;
  bool closed_ = true;
  bool meantOpen_ = true;
  MMRESULT error_ = MMSYSERR_NOERROR;
  bool sysexOnly_ = false;
  std::uint16_t sysexBufferSize_ = kInputSysExBufferSize;
  std::uint16_t sysexBufferCount_ = kInputSysExBufferCount;
  MidiEventRing* ring_ = nullptr;
  MidiCallbackInfo* callbackInfo_ = nullptr;
  std::vector<std::unique_ptr<TMyMidiHdr>> sysExHeaders_;
};
