#include "midi/input/TMidiInput.h"

#include <algorithm>
#include <cstring>

#include "midi/input/event_ring.h"
#include "midi/shared/callback_info.h"
#include "midi/trace/midi_trace.h"

namespace {

constexpr UINT kHeaderSize = sizeof(MIDIHDR);

}  // namespace

TMidiInput::TMidiInput(TComponent* owner)
    : TComponent(owner), window_([this](TMessage& message) { WndProc(message); }) {
  Open();
}

TMidiInput::~TMidiInput() {
  if (!closed_) {
    try {
      closeDevice();
    } catch (const std::exception&) {
      if (!forceCloseDevice()) {
        // The callback may still run for a device that is not closed: keep what it reads.
        for (auto& buffer : sysExHeaders_) (void)buffer.release();
        return;
      }
    }
  }
  releaseBlocks();
}

MMRESULT TMidiInput::check(MMRESULT result) {
  error_ = result;
  if (result != MMSYSERR_NOERROR) raise(result);
  return result;
}

void TMidiInput::raise(MMRESULT code) const {
  throw EMidiInputError(ErrorText(code));
}

std::string TMidiInput::ErrorText(MMRESULT code) {
  char text[MAXERRORLENGTH] = {};
  if (midiInGetErrorText(code, text, sizeof text) != MMSYSERR_NOERROR)
    return "Specified error number is out of range";
  return text;
}

void TMidiInput::SetSysexOnly(bool value) {
  sysexOnly_ = value;
  if (callbackInfo_) callbackInfo_->SysExOnly.store(value ? 1 : 0, std::memory_order_relaxed);
}

void TMidiInput::SetSysexBufferSize(std::uint16_t value) {
  if (!closed_) throw EMidiInputError("Change to SysexBufferSize while device was open");
  sysexBufferSize_ = value;
}

void TMidiInput::SetSysexBufferCount(std::uint16_t value) {
  if (!closed_) throw EMidiInputError("Change to SysexBuffercount while device was open");
  sysexBufferCount_ = value;
}

std::uint16_t TMidiInput::EventCount() const {
  if (closed_ || !ring_) return 0;
  return static_cast<std::uint16_t>(ring_->Count.load(std::memory_order_acquire));
}

// ---- open and close ----

void TMidiInput::Open() {
  meantOpen_ = true;
  if (!closed_) return;
  try {
    openDevice();
  } catch (const std::exception&) {
    // The port stays closed; Error keeps the driver's code for Start to report.
  }
}

void TMidiInput::Close() {
  meantOpen_ = false;
  closeDevice();
}

void TMidiInput::openDevice() {
  if (!ring_) ring_ = EventRingAlloc(Capacity);
  if (!callbackInfo_) callbackInfo_ = AllocCallbackInfo();
  if (!ring_ || !callbackInfo_) {
    releaseBlocks();
    throw EOutOfMemory("Out of memory");
  }
  callbackInfo_->Ring = ring_;
  callbackInfo_->Window = window_.Handle();
  callbackInfo_->SysExOnly.store(sysexOnly_ ? 1 : 0, std::memory_order_relaxed);
  HMIDIIN handle = 0;
  error_ = midiInOpen(&handle, deviceId_, MidiCallbackAddress(), reinterpret_cast<DWORD_PTR>(callbackInfo_),
                      CALLBACK_FUNCTION);
  if (error_ != MMSYSERR_NOERROR) {
    releaseBlocks();
    raise(error_);
  }
  handle_ = handle;
  MidiTrace("I. Open");
  try {
    prepareHeaders();
    addBuffers();
  } catch (const std::exception&) {
    abandonDevice();
    throw;
  }
  closed_ = false;
}

void TMidiInput::prepareHeaders() {
  if (sysexBufferCount_ == 0 || sysexBufferSize_ == 0 || handle_ == 0) return;
  for (int i = 0; i < sysexBufferCount_; ++i) {
    auto buffer = std::make_unique<TMyMidiHdr>(sysexBufferSize_);
    check(midiInPrepareHeader(handle_, buffer->Header(), kHeaderSize));
    MidiTrace("I. PrepareHeader");
    sysExHeaders_.push_back(std::move(buffer));
  }
}

void TMidiInput::addBuffers() {
  for (const auto& buffer : sysExHeaders_) {
    check(midiInAddBuffer(handle_, buffer->Header(), kHeaderSize));
    MidiTrace("I. AddBuffer");
  }
}

// A buffer could not be prepared or queued: the device is closed again before anything it may
// touch is freed. Error keeps the code of the failure.
void TMidiInput::abandonDevice() {
  const MMRESULT failure = error_;
  const bool deviceClosed = forceCloseDevice();
  error_ = failure;
  if (deviceClosed) {
    releaseBlocks();
  } else {
    closed_ = false;  // still open: Close or the destructor try again
  }
}

void TMidiInput::closeDevice() {
  if (closed_) return;
  check(midiInReset(handle_));
  MidiTrace("I. Reset");
  dropQueuedItems();  // they may hold buffers that are freed below
  while (!sysExHeaders_.empty()) {
    check(midiInUnprepareHeader(handle_, sysExHeaders_.front()->Header(), kHeaderSize));
    MidiTrace("I. UnPrepareHeader");
    sysExHeaders_.erase(sysExHeaders_.begin());
  }
  check(midiInClose(handle_));
  MidiTrace("I. Close");
  handle_ = 0;
  closed_ = true;
  callbackInfo_->Ring = nullptr;  // no callback comes after the close
  EventRingFree(ring_);
  ring_ = nullptr;
}

// Closes the device whatever fails on the way; true when it is closed, and then the buffers and
// the ring are gone.
bool TMidiInput::forceCloseDevice() {
  midiInReset(handle_);
  if (ring_) dropQueuedItems();
  for (const auto& buffer : sysExHeaders_) midiInUnprepareHeader(handle_, buffer->Header(), kHeaderSize);
  if (midiInClose(handle_) != MMSYSERR_NOERROR) return false;
  handle_ = 0;
  closed_ = true;
  sysExHeaders_.clear();
  if (callbackInfo_) callbackInfo_->Ring = nullptr;
  EventRingFree(ring_);
  ring_ = nullptr;
  return true;
}

// Only while no device is open with them.
void TMidiInput::releaseBlocks() {
  sysExHeaders_.clear();
  if (callbackInfo_) callbackInfo_->Ring = nullptr;
  EventRingFree(ring_);
  ring_ = nullptr;
  FreeCallbackInfo(callbackInfo_);
  callbackInfo_ = nullptr;
}

void TMidiInput::SetDeviceID(std::uint16_t device) {
  if (device == deviceId_) return;
  if (device >= midiInGetNumDevs()) throw EMidiInputError("Invalid device ID");
  closeDevice();
  MidiTrace("I. Device Id from " + std::to_string(deviceId_) + " to " + std::to_string(device));
  deviceId_ = device;
  MIDIINCAPS caps;
  check(midiInGetDevCaps(device, &caps, sizeof caps));
  if (meantOpen_) Open();
}

// ---- start and stop ----

bool TMidiInput::Start() {
  if (closed_ && meantOpen_) Open();
  if (closed_) raise(error_ != MMSYSERR_NOERROR ? error_ : MMSYSERR_INVALHANDLE);
  requeueReturnedBuffers();
  check(midiInStart(handle_));
  MidiTrace("I. Start");
  return true;
}

void TMidiInput::Stop() {
  if (closed_) return;
  check(midiInStop(handle_));
  MidiTrace("I. Stop");
}

void TMidiInput::dropQueuedItems() {
  while (EventRingRemove(*ring_)) {
  }
}

// Input is stopped: nothing fills a buffer meanwhile. What is queued is from before this start.
void TMidiInput::requeueReturnedBuffers() {
  dropQueuedItems();
  for (const auto& buffer : sysExHeaders_) {
    const MMRESULT result = midiInAddBuffer(handle_, buffer->Header(), kHeaderSize);
    if (result == MIDIERR_STILLPLAYING) continue;  // with the driver already
    check(result);
    MidiTrace("I. AddBuffer");
  }
}

// ---- reading ----

// Whether the buffer is with the port: the driver refuses to unprepare a buffer it holds. Such a
// buffer was handed back after its item had been queued, and the item is out of date.
bool TMidiInput::takeBackBuffer(MIDIHDR* header) {
  return midiInUnprepareHeader(handle_, header, kHeaderSize) == MMSYSERR_NOERROR;
}

void TMidiInput::handBackBuffer(MIDIHDR* header) {
  error_ = midiInPrepareHeader(handle_, header, kHeaderSize);
  MidiTrace("I. PrepareHeader");
  if (error_ == MMSYSERR_NOERROR) error_ = midiInAddBuffer(handle_, header, kHeaderSize);
  MidiTrace("I. AddBuffer");
  if (error_ != MMSYSERR_NOERROR) raise(error_);
}

std::unique_ptr<TMidiEvent> TMidiInput::ReadEvent() {
  MidiRingItem item;
  if (closed_ || !EventRingPeek(*ring_, item)) return nullptr;
  if (item.Header && !takeBackBuffer(item.Header)) {
    EventRingRemove(*ring_);
    return nullptr;
  }
  auto event = std::make_unique<TMidiEvent>();
  event->Time = item.Time;
  if (!item.Header) {
    event->Status = static_cast<std::uint8_t>(item.ShortMessage);
    event->Data1 = static_cast<std::uint8_t>(item.ShortMessage >> 8);
    event->Data2 = static_cast<std::uint8_t>(item.ShortMessage >> 16);
    MidiTrace("I. Event", nullptr, 0, static_cast<std::int32_t>(item.ShortMessage));
  } else {
    event->Status = 0xF0;
    const MIDIHDR& header = *item.Header;
    event->SysExLength = static_cast<std::uint16_t>(
        std::min<DWORD>({header.dwBytesRecorded, header.dwBufferLength, kInputSysExBufferSize}));
    event->SysExData.assign(header.lpData, header.lpData + event->SysExLength);
    MidiTrace("I. SysEx", event->SysExData.data(), event->SysExLength);
    handBackBuffer(item.Header);  // a failure leaves the item queued, to be read again
  }
  EventRingRemove(*ring_);
  return event;
}

// ---- the hidden window ----

void TMidiInput::WndProc(TMessage& message) {
  switch (message.Msg) {
    case MM_MIM_DATA:
      handleInputNotice();
      return;
    case WM_USER:
      if (closed_) return;
      requeueLostBuffers();
      OnOverflow(this);
      return;
    default:
      return;
  }
}

void TMidiInput::handleInputNotice() {
  if (OnMidiInput && !closed_ && EventCount() > 0) OnMidiInput(this);
  if ((!OnSysExInput && !OnShortInput) || closed_ || EventCount() == 0) return;
  std::unique_ptr<TMidiEvent> event = ReadEvent();
  if (!event) return;
  if (event->SysExLength > 0) {
    OnSysExInput(event->SysExData.data(), event->SysExLength);
  } else if (ShortInputEnabled) {
    OnShortInput(*event);
  }
}

// The ring was full and a notice was lost. When it was a SysEx buffer, that buffer is neither
// with the driver nor in the ring: every buffer not held by a queued item is offered back, and
// the driver refuses those it still holds.
void TMidiInput::requeueLostBuffers() {
  for (const auto& buffer : sysExHeaders_) {
    if (EventRingHolds(*ring_, buffer->Header())) continue;
    const MMRESULT result = midiInAddBuffer(handle_, buffer->Header(), kHeaderSize);
    if (result == MIDIERR_STILLPLAYING) continue;
    check(result);
    MidiTrace("I. AddBuffer");
  }
}
