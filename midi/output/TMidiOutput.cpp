#include "midi/output/TMidiOutput.h"

#include <cstring>
#include <vector>

#include "midi/output/hex_string.h"
#include "midi/shared/callback_info.h"
#include "midi/trace/midi_trace.h"

namespace {

constexpr UINT kHeaderSize = sizeof(MIDIHDR);

}  // namespace

TMidiOutput::TMidiOutput(TComponent* owner)
    : TComponent(owner), window_([this](TMessage& message) { WndProc(message); }) {
  Open();
}

TMidiOutput::~TMidiOutput() {
  if (!closed_) {
    try {
      closeDevice();
    } catch (const std::exception&) {
      if (!forceCloseDevice()) {
        // The driver may still hold the buffers and call back with the record: keep them.
        for (auto& [header, sent] : inFlight_) (void)sent.buffer.release();
        return;
      }
    }
  }
  FreeCallbackInfo(callbackInfo_);
}

MMRESULT TMidiOutput::check(MMRESULT result) {
  error_ = result;
  if (result != MMSYSERR_NOERROR) throw EmidioutputError(ErrorText(result));
  return result;
}

std::string TMidiOutput::ErrorText(MMRESULT code) {
  char text[MAXERRORLENGTH] = {};
  if (midiOutGetErrorText(code, text, sizeof text) != MMSYSERR_NOERROR)
    return "Specified error number is out of range";
  return text;
}

// ---- open and close ----

void TMidiOutput::Open() {
  meantOpen_ = true;
  if (!closed_) return;
  try {
    openDevice();
  } catch (const std::exception&) {
    // The port stays closed; the next send reports the driver's refusal.
  }
}

void TMidiOutput::Close() {
  meantOpen_ = false;
  closeDevice();
}

void TMidiOutput::openDevice() {
  if (!callbackInfo_) callbackInfo_ = AllocCallbackInfo();
  if (!callbackInfo_) throw EOutOfMemory("Out of memory");
  callbackInfo_->Ring = nullptr;
  callbackInfo_->Window = window_.Handle();
  try {
    if (deviceId_ < 0) throw ERangeError("Range check error");
    HMIDIOUT handle = 0;
    check(midiOutOpen(&handle, static_cast<UINT>(deviceId_), MidiCallbackAddress(),
                      reinterpret_cast<DWORD_PTR>(callbackInfo_), CALLBACK_FUNCTION));
    handle_ = handle;
  } catch (const std::exception&) {
    FreeCallbackInfo(callbackInfo_);
    callbackInfo_ = nullptr;
    throw;
  }
  MidiTrace("O. Open");
  closed_ = false;
}

void TMidiOutput::closeDevice() {
  if (closed_) {
    handle_ = 0;
    return;
  }
  check(midiOutReset(handle_));  // the done notices of every pending buffer are posted by now
  MidiTrace("O. Reset");
  check(midiOutClose(handle_));
  MidiTrace("O. Close");
  handle_ = 0;
  closed_ = true;
}

bool TMidiOutput::forceCloseDevice() {
  midiOutReset(handle_);
  if (midiOutClose(handle_) != MMSYSERR_NOERROR) return false;
  handle_ = 0;
  closed_ = true;
  return true;
}

// A port meant to be open tries its device again; one that still cannot open raises the reason.
void TMidiOutput::openIfMeant() {
  if (!closed_ || !meantOpen_) return;
  Open();
  if (closed_) throw EmidioutputError(ErrorText(error_ != MMSYSERR_NOERROR ? error_ : MMSYSERR_INVALHANDLE));
}

void TMidiOutput::SetDeviceID(std::int16_t device) {
  if (device == deviceId_) return;
  closeDevice();
  MidiTrace("O. Device Id from " + std::to_string(deviceId_) + " to " + std::to_string(device));
  deviceId_ = device;
  if (meantOpen_) Open();
}

// ---- sending ----

void TMidiOutput::SendShort(std::uint8_t status, std::uint8_t channel, std::uint8_t data1,
                            std::uint8_t data2) {
  openIfMeant();
  const DWORD statusByte = (status & 0xF0u) | ((channel - 1u) & 0x0Fu);
  const DWORD message = DWORD{data2} << 16 | DWORD{data1} << 8 | statusByte;
  check(midiOutShortMsg(handle_, message));
  MidiTrace("O. Event", nullptr, 0, static_cast<std::int32_t>(message));
}

void TMidiOutput::SendLong(const void* data, std::uint16_t size) {
  if (size == 0) return;
  openIfMeant();
  auto buffer = std::make_unique<TMyMidiHdr>(size);
  std::memcpy(buffer->DataBlock(), data, size);
  MIDIHDR* header = buffer->Header();
  header->dwUser = reinterpret_cast<DWORD_PTR>(buffer.get());
  check(midiOutPrepareHeader(handle_, header, kHeaderSize));  // a failure frees the buffer
  MidiTrace("O. PrepareHeader");
  const HMIDIOUT sentOn = handle_;
  error_ = midiOutLongMsg(sentOn, header, kHeaderSize);
  MidiTrace("O. SysEx", data, size);
  if (error_ != MMSYSERR_NOERROR) {
    midiOutUnprepareHeader(sentOn, header, kHeaderSize);  // no done notice comes for it
    throw EmidioutputError(ErrorText(error_));
  }
  inFlight_.emplace(header, SentBuffer{std::move(buffer), sentOn});
}

void TMidiOutput::SendHexString(const std::string& text) {
  const std::vector<std::uint8_t> bytes = HexStringBytes(text);
  if (bytes.empty()) return;
  SendLong(bytes.data(), static_cast<std::uint16_t>(bytes.size()));
}

// ---- the hidden window ----

void TMidiOutput::WndProc(TMessage& message) {
  if (message.Msg != MM_MOM_DONE) return;
  releaseBuffer(reinterpret_cast<MIDIHDR*>(message.LParam));
}

void TMidiOutput::releaseBuffer(MIDIHDR* header) {
  auto sent = inFlight_.find(header);
  if (sent == inFlight_.end()) return;  // not one of ours, or released already
  midiOutUnprepareHeader(sent->second.handle, header, kHeaderSize);
  MidiTrace("O. UnPrepareHeader");
  inFlight_.erase(sent);
  Onmidioutput(this);
}
