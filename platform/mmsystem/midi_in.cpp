// The input services. The backend hands over bytes as they arrive; under the handle's gate they
// are parsed into short messages (running status expanded, real-time bytes on their own) and
// SysEx, which fills the queued buffers in order.
#include <algorithm>
#include <cstring>
#include <deque>
#include <mutex>

#include "platform/mmsystem/backend_select.h"
#include "platform/mmsystem/handle_table.h"
#include "platform/mmsystem/header_flags.h"
#include "platform/mmsystem/midi_stream_parser.h"
#include "platform/mmsystem/mmsystem.h"

namespace {

struct InDevice : MidiStreamEvents {
  HMIDIIN handle = 0;
  unsigned deviceId = 0;
  std::shared_ptr<MidiBackend> backend;
  MidiClientCallback callback;

  std::mutex gate;  // everything below; one callback at a time
  bool closed = false;
  bool started = false;
  MidiClock::time_point startTime;
  DWORD stamp = 0;  // ms since start of the bytes being parsed
  std::deque<MIDIHDR*> buffers;
  MidiStreamParser parser;
  bool filling = false;  // the SysEx being read goes into buffers.front()

  void ShortMessage(std::span<const std::uint8_t> bytes) override {
    DWORD packed = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) packed |= DWORD{bytes[i]} << (8 * i);
    callback(handle, MM_MIM_DATA, packed, stamp);
  }

  void SysExBytes(std::span<const std::uint8_t> bytes) override {
    if (bytes.front() == 0xF0) filling = !buffers.empty();  // a new SysEx; with no buffer it is dropped
    if (!filling) return;
    MIDIHDR* h = buffers.front();
    std::size_t n = std::min<std::size_t>(bytes.size(), h->dwBufferLength - h->dwBytesRecorded);
    std::memcpy(h->lpData + h->dwBytesRecorded, bytes.data(), n);
    h->dwBytesRecorded += static_cast<DWORD>(n);
    if (h->dwBytesRecorded == h->dwBufferLength) {
      // Full: the rest of this SysEx, up to F7, is dropped; the next buffer starts with F0.
      filling = false;
      returnOldest(MM_MIM_LONGDATA);
    }
  }

  void SysExEnd() override { endSysEx(MM_MIM_LONGDATA); }
  void SysExCut() override { endSysEx(MM_MIM_LONGERROR); }
  void StrayByte(std::uint8_t byte) override { callback(handle, MM_MIM_ERROR, byte, stamp); }

  void endSysEx(UINT msg) {
    if (filling) returnOldest(msg);
    filling = false;
  }

  void returnOldest(UINT msg) {
    MIDIHDR* h = buffers.front();
    buffers.pop_front();
    MarkMidiHeaderDone(h);
    callback(handle, msg, reinterpret_cast<DWORD_PTR>(h), stamp);
  }

  // A half-read message is forgotten; a half-filled buffer is emptied and stays queued.
  void dropPartial() {
    if (filling) buffers.front()->dwBytesRecorded = 0;
    parser.Reset();
    filling = false;
  }

  DWORD msSinceStart(MidiClock::time_point when) const {
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(when - startTime).count();
    return ms < 0 ? 0 : static_cast<DWORD>(ms);
  }

  void received(std::span<const std::uint8_t> bytes, MidiClock::time_point when) {
    std::lock_guard guard(gate);
    if (closed || !started) return;  // nothing is queued while stopped
    stamp = msSinceStart(when);
    parser.Feed(bytes, *this);
  }
};

// The connection is kept apart from the device so that it can be destroyed outside the gate: its
// thread may be waiting for the gate in received().
struct InHandle {
  std::shared_ptr<InDevice> device;
  std::unique_ptr<MidiInConnection> connection;
};

HandleTable<InHandle>& inputs() {
  static HandleTable<InHandle> table;
  return table;
}

std::shared_ptr<InDevice> findInput(HMIDIIN handle) {
  auto h = inputs().Find(handle);
  return h ? h->device : nullptr;
}

}  // namespace

MMRESULT midiInOpen(HMIDIIN* handle, UINT deviceId, DWORD_PTR callback, DWORD_PTR instance, DWORD flags) {
  auto device = std::make_shared<InDevice>();
  std::shared_ptr<const MidiSystem> system;
  const MidiOpenRequest request{MidiCall::InOpen, &MidiSystem::inputs, deviceId, callback, instance, flags};
  if (MMRESULT r = BeginMidiOpen(handle, request, system, device->callback)) return r;
  auto inUse = [&](const InHandle& h) {
    return h.device->backend == system->backend && h.device->deviceId == deviceId;
  };
  if (inputs().Any(inUse)) return MMSYSERR_ALLOCATED;
  device->backend = system->backend;
  device->deviceId = deviceId;
  auto entry = std::make_shared<InHandle>();
  entry->device = device;
  std::weak_ptr<InDevice> weak = device;
  auto sink = [weak](std::span<const std::uint8_t> bytes, MidiClock::time_point when) {
    if (auto d = weak.lock()) d->received(bytes, when);
  };
  try {
    entry->connection = system->backend->OpenInput(deviceId, sink);
  } catch (...) {
    entry->connection = nullptr;
  }
  if (!entry->connection) return MIDIERR_NODEVICE;
  std::lock_guard gate(device->gate);
  device->handle = inputs().Add(entry);
  *handle = device->handle;
  device->callback(device->handle, MM_MIM_OPEN, 0, 0);
  return MMSYSERR_NOERROR;
}

MMRESULT midiInClose(HMIDIIN handle) {
  auto entry = inputs().Find(handle);
  if (!entry) return MMSYSERR_INVALHANDLE;
  InDevice& device = *entry->device;
  if (MMRESULT failure = device.backend->InjectedFailure(MidiCall::InClose)) return failure;
  {
    std::lock_guard gate(device.gate);
    if (!device.buffers.empty()) return MIDIERR_STILLPLAYING;
    device.closed = true;
    device.callback(handle, MM_MIM_CLOSE, 0, 0);
  }
  inputs().Remove(handle);
  entry->connection.reset();  // stops the backend thread; it finds the handle closed meanwhile
  return MMSYSERR_NOERROR;
}

MMRESULT midiInPrepareHeader(HMIDIIN handle, MIDIHDR* header, UINT headerSize) {
  auto device = findInput(handle);
  if (!device) return MMSYSERR_INVALHANDLE;
  return PrepareMidiHeader(*device->backend, MidiCall::InPrepareHeader, device->gate, header, headerSize);
}

MMRESULT midiInUnprepareHeader(HMIDIIN handle, MIDIHDR* header, UINT headerSize) {
  auto device = findInput(handle);
  if (!device) return MMSYSERR_INVALHANDLE;
  return UnprepareMidiHeader(*device->backend, MidiCall::InUnprepareHeader, device->gate, header, headerSize);
}

MMRESULT midiInAddBuffer(HMIDIIN handle, MIDIHDR* header, UINT headerSize) {
  auto device = findInput(handle);
  if (!device) return MMSYSERR_INVALHANDLE;
  if (!ValidMidiHeader(header, headerSize)) return MMSYSERR_INVALPARAM;
  if (header->lpData == nullptr || header->dwBufferLength == 0) return MMSYSERR_INVALPARAM;
  if (MMRESULT failure = device->backend->InjectedFailure(MidiCall::InAddBuffer)) return failure;
  std::lock_guard gate(device->gate);
  if (MMRESULT refused = QueueMidiHeader(header)) return refused;
  header->dwBytesRecorded = 0;
  header->lpNext = nullptr;
  device->buffers.push_back(header);
  return MMSYSERR_NOERROR;
}

MMRESULT midiInStart(HMIDIIN handle) {
  auto device = findInput(handle);
  if (!device) return MMSYSERR_INVALHANDLE;
  if (MMRESULT failure = device->backend->InjectedFailure(MidiCall::InStart)) return failure;
  std::lock_guard gate(device->gate);
  if (!device->started) {
    device->started = true;
    device->startTime = device->backend->Now();
  }
  return MMSYSERR_NOERROR;
}

MMRESULT midiInStop(HMIDIIN handle) {
  auto device = findInput(handle);
  if (!device) return MMSYSERR_INVALHANDLE;
  if (MMRESULT failure = device->backend->InjectedFailure(MidiCall::InStop)) return failure;
  std::lock_guard gate(device->gate);
  device->started = false;
  device->dropPartial();
  return MMSYSERR_NOERROR;
}

MMRESULT midiInReset(HMIDIIN handle) {
  auto device = findInput(handle);
  if (!device) return MMSYSERR_INVALHANDLE;
  if (MMRESULT failure = device->backend->InjectedFailure(MidiCall::InReset)) return failure;
  std::lock_guard gate(device->gate);
  if (device->started) device->stamp = device->msSinceStart(device->backend->Now());
  device->started = false;
  device->parser.Reset();
  device->filling = false;
  while (!device->buffers.empty()) device->returnOldest(MM_MIM_LONGDATA);  // bytes so far, maybe 0
  return MMSYSERR_NOERROR;
}
