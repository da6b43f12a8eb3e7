// The output services. Every message of a handle, short or long, goes through one FIFO to the
// handle's worker, which parses the byte stream like a MIDI wire and sends whole messages, so the
// wire order is the call order whatever the pieces.
#include <deque>
#include <mutex>
#include <vector>

#include "platform/mmsystem/backend_select.h"
#include "platform/mmsystem/handle_table.h"
#include "platform/mmsystem/header_flags.h"
#include "platform/mmsystem/midi_stream_parser.h"
#include "platform/mmsystem/mmsystem.h"
#include "platform/mmsystem/serial_queue.h"

namespace {

struct OutEntry {
  MIDIHDR* header = nullptr;  // nullptr: a short message
  std::uint8_t bytes[3] = {};
  std::uint8_t length = 0;
};

// Gathers the parsed stream into whole messages for the connection.
class WireSender : public MidiStreamEvents {
 public:
  explicit WireSender(MidiOutConnection& connection) : connection_(connection) {}
  void ShortMessage(std::span<const std::uint8_t> bytes) override { connection_.Send(bytes); }
  void SysExBytes(std::span<const std::uint8_t> bytes) override {
    sysex_.insert(sysex_.end(), bytes.begin(), bytes.end());
  }
  void SysExEnd() override {
    connection_.Send(sysex_);
    sysex_.clear();
  }
  void SysExCut() override { sysex_.clear(); }
  void StrayByte(std::uint8_t) override {}
  void Reset() { sysex_.clear(); }

 private:
  MidiOutConnection& connection_;
  std::vector<std::uint8_t> sysex_;
};

struct OutDevice {
  HMIDIOUT handle = 0;
  std::shared_ptr<MidiBackend> backend;
  MidiClientCallback callback;
  std::unique_ptr<MidiOutConnection> connection;

  std::mutex gate;  // one callback at a time; held while a message goes out
  bool closed = false;
  MidiStreamParser parser;
  std::unique_ptr<WireSender> sender;

  std::mutex queueLock;  // the FIFO and the flags of its headers
  std::deque<OutEntry> fifo;

  std::unique_ptr<SerialQueue> worker;
};

HandleTable<OutDevice>& outputs() {
  static HandleTable<OutDevice> table;
  return table;
}

// The flags are set before the notice, which may unprepare the header at once.
void reportDone(OutDevice& device, MIDIHDR* header) {
  {
    std::lock_guard guard(device.queueLock);
    MarkMidiHeaderDone(header);
  }
  device.callback(device.handle, MM_MOM_DONE, reinterpret_cast<DWORD_PTR>(header), 0);
}

void sendShort(OutDevice& device, const OutEntry& entry) {
  device.parser.Feed(std::span(entry.bytes, entry.length), *device.sender);
}

// The worker: sends the oldest entry and reports a long message done.
void sendOldest(OutDevice& device) {
  std::lock_guard gate(device.gate);
  if (device.closed) return;
  OutEntry entry;
  {
    std::lock_guard guard(device.queueLock);
    if (device.fifo.empty()) return;  // a reset or close took it
    entry = device.fifo.front();
    device.fifo.pop_front();
  }
  if (entry.header == nullptr) return sendShort(device, entry);
  auto* data = reinterpret_cast<const std::uint8_t*>(entry.header->lpData);
  device.parser.Feed(std::span(data, entry.header->dwBufferLength), *device.sender);
  reportDone(device, entry.header);
}

// Under the gate: the entries the worker has not reached. A short message was accepted as sent
// when its call returned, so it still goes out; a long one comes back done unsent.
void finishPending(OutDevice& device) {
  std::deque<OutEntry> pending;
  {
    std::lock_guard guard(device.queueLock);
    pending.swap(device.fifo);
  }
  for (const OutEntry& entry : pending) {
    if (entry.header) {
      reportDone(device, entry.header);
    } else {
      sendShort(device, entry);
    }
  }
}

void enqueue(const std::shared_ptr<OutDevice>& device, const OutEntry& entry) {
  {
    std::lock_guard guard(device->queueLock);
    device->fifo.push_back(entry);
  }
  device->worker->Post([device] { sendOldest(*device); });
}

MMRESULT injected(const std::shared_ptr<OutDevice>& device, MidiCall call) {
  return device->backend->InjectedFailure(call);
}

}  // namespace

MMRESULT midiOutOpen(HMIDIOUT* handle, UINT deviceId, DWORD_PTR callback, DWORD_PTR instance, DWORD flags) {
  auto device = std::make_shared<OutDevice>();
  std::shared_ptr<const MidiSystem> system;
  const MidiOpenRequest request{MidiCall::OutOpen, &MidiSystem::outputs, deviceId, callback, instance, flags};
  if (MMRESULT r = BeginMidiOpen(handle, request, system, device->callback)) return r;
  device->backend = system->backend;
  try {
    device->connection = system->backend->OpenOutput(deviceId);
  } catch (...) {
    device->connection = nullptr;
  }
  if (!device->connection) return MIDIERR_NODEVICE;
  device->sender = std::make_unique<WireSender>(*device->connection);
  device->worker = std::make_unique<SerialQueue>(system->backend->Threaded());
  device->handle = outputs().Add(device);
  *handle = device->handle;
  std::lock_guard gate(device->gate);
  device->callback(device->handle, MM_MOM_OPEN, 0, 0);
  return MMSYSERR_NOERROR;
}

MMRESULT midiOutClose(HMIDIOUT handle) {
  auto device = outputs().Find(handle);
  if (!device) return MMSYSERR_INVALHANDLE;
  if (MMRESULT failure = injected(device, MidiCall::OutClose)) return failure;
  {
    std::lock_guard gate(device->gate);
    {
      std::lock_guard guard(device->queueLock);
      for (const OutEntry& entry : device->fifo)
        if (entry.header) return MIDIERR_STILLPLAYING;
    }
    finishPending(*device);  // short messages only
    device->closed = true;
    device->callback(handle, MM_MOM_CLOSE, 0, 0);
  }
  outputs().Remove(handle);
  device->worker.reset();  // joins the worker, which finds the handle closed
  device->sender.reset();
  device->connection.reset();
  return MMSYSERR_NOERROR;
}

MMRESULT midiOutPrepareHeader(HMIDIOUT handle, MIDIHDR* header, UINT headerSize) {
  auto device = outputs().Find(handle);
  if (!device) return MMSYSERR_INVALHANDLE;
  return PrepareMidiHeader(*device->backend, MidiCall::OutPrepareHeader, device->queueLock, header,
                           headerSize);
}

MMRESULT midiOutUnprepareHeader(HMIDIOUT handle, MIDIHDR* header, UINT headerSize) {
  auto device = outputs().Find(handle);
  if (!device) return MMSYSERR_INVALHANDLE;
  return UnprepareMidiHeader(*device->backend, MidiCall::OutUnprepareHeader, device->queueLock, header,
                             headerSize);
}

MMRESULT midiOutShortMsg(HMIDIOUT handle, DWORD message) {
  auto device = outputs().Find(handle);
  if (!device) return MMSYSERR_INVALHANDLE;
  auto status = static_cast<std::uint8_t>(message & 0xFF);
  int length = MidiMessageLength(status);
  if (length == 0) return MMSYSERR_INVALPARAM;  // data byte, SysEx or undefined status
  if (MMRESULT failure = injected(device, MidiCall::OutShortMsg)) return failure;
  OutEntry entry;
  entry.bytes[0] = status;
  entry.bytes[1] = static_cast<std::uint8_t>((message >> 8) & 0x7F);
  entry.bytes[2] = static_cast<std::uint8_t>((message >> 16) & 0x7F);
  entry.length = static_cast<std::uint8_t>(length);
  enqueue(device, entry);
  return MMSYSERR_NOERROR;
}

MMRESULT midiOutLongMsg(HMIDIOUT handle, MIDIHDR* header, UINT headerSize) {
  auto device = outputs().Find(handle);
  if (!device) return MMSYSERR_INVALHANDLE;
  if (!ValidMidiHeader(header, headerSize)) return MMSYSERR_INVALPARAM;
  if (header->lpData == nullptr && header->dwBufferLength > 0) return MMSYSERR_INVALPARAM;
  if (MMRESULT failure = injected(device, MidiCall::OutLongMsg)) return failure;
  {
    std::lock_guard guard(device->queueLock);
    if (MMRESULT refused = QueueMidiHeader(header)) return refused;
  }
  enqueue(device, OutEntry{header, {}, 0});
  return MMSYSERR_NOERROR;
}

MMRESULT midiOutReset(HMIDIOUT handle) {
  auto device = outputs().Find(handle);
  if (!device) return MMSYSERR_INVALHANDLE;
  if (MMRESULT failure = injected(device, MidiCall::OutReset)) return failure;
  std::lock_guard gate(device->gate);
  device->parser.Reset();
  device->sender->Reset();
  finishPending(*device);
  return MMSYSERR_NOERROR;
}
